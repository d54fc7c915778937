#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ui_font_registry.h"
#include "platform/ui/ui_loader_factory.h"
#include "platform/ui/ui_package.h"
#include "platform/ui/ui_root.h"

namespace velmor {

// Everything the UI keeps for one engine; a new engine starts with a fresh state.
struct UiState {
    std::vector<std::shared_ptr<UiPackage>> packages;
    std::string branch;
    std::string defaultFontName;
    std::map<std::string, std::shared_ptr<UiFont>> fonts;
    UiLoaderFactory::Creator loaderCreator;
    UiRoot root;
};

UiState& CurrentUiState();

}  // namespace velmor
