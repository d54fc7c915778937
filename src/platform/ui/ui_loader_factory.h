#pragma once

#include <functional>
#include <memory>

#include "platform/ui/ui_loader.h"

namespace velmor {

// Decides which loader class the toolkit creates: every loader built from a
// package comes from here, so a registered subclass replaces the default everywhere.
class UiLoaderFactory {
  public:
    using Creator = std::function<std::shared_ptr<UiLoader>()>;

    template <class T>
    static void Register() {
        SetCreator([] { return std::make_shared<T>(); });
    }
    // An empty creator restores the default loader.
    static void SetCreator(Creator creator);
    static std::shared_ptr<UiLoader> Create();
};

}  // namespace velmor
