/*
 * Looks up fonts by name in the table held by the current UI state; the class itself stores
 * nothing. Find fills the table on first use, so a font put there earlier by Register takes
 * precedence over the one in the resources.
 */
#include "platform/ui/ui_font_registry.h"

#include <stdexcept>

#include "platform/engine/resources.h"
#include "platform/ui/ui_state.h"

namespace velmor {

const std::string& UiFontRegistry::defaultFontName() {
    return CurrentUiState().defaultFontName;
}

void UiFontRegistry::set_defaultFontName(std::string name) {
    CurrentUiState().defaultFontName = std::move(name);
}

std::shared_ptr<UiFont> UiFontRegistry::Find(const std::string& name) {
    auto& fonts = CurrentUiState().fonts;
    if (auto it = fonts.find(name); it != fonts.end())
        return it->second;
    auto font = std::make_shared<UiFont>(
        UiFont{name, Resources::Locate("Fonts/" + name, {".ttf", ".otf", ".ttc"})});
    // Stored whatever Locate returned, so later calls for this name share the same object and skip
    // the search.
    fonts[name] = font;
    return font;
}

void UiFontRegistry::Register(const std::shared_ptr<UiFont>& font, const std::string& name) {
    if (!font)
        throw std::invalid_argument("cannot register a null font as " + name);
    CurrentUiState().fonts[name] = font;
}

bool UiFontRegistry::IsRegistered(const std::string& name) {
    return CurrentUiState().fonts.contains(name);
}

}  // namespace velmor
