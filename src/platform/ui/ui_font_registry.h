#pragma once

#include <memory>
#include <string>

namespace velmor {

// A font known to the UI by name; file is the font file in the application's
// resources, empty for a font the system provides by that name.
struct UiFont {
    std::string name;
    std::string file;
};

// The fonts of the current engine's UI and the default font name.
class UiFontRegistry {
  public:
    static const std::string& defaultFontName();
    static void set_defaultFontName(std::string name);

    // The font registered under the name; otherwise the font of that name from
    // the resources ("Fonts/<name>.ttf", ".otf" or ".ttc") or the system,
    // which is registered under its name from then on. Never null.
    static std::shared_ptr<UiFont> Find(const std::string& name);
    // Makes the font reachable under another name as well; throws for a null font.
    static void Register(const std::shared_ptr<UiFont>& font, const std::string& name);
    static bool IsRegistered(const std::string& name);
};

}  // namespace velmor
