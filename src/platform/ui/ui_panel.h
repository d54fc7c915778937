#pragma once

#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/ui/ui_component.h"

namespace velmor {

// How a panel's UI is fitted to the root.
enum class UiFitMode {
    None = 0,                // as designed, at the top left
    FitSize = 1,             // stretched to the root in both directions
    FitWidthAndCentre = 2,   // scaled to the root's width, centred vertically
    FitHeightAndCentre = 3,  // scaled to the root's height, centred horizontally
};

// A scene component that shows a component of a UI package.
class UiPanel : public Component {
  public:
    std::string packageName;
    std::string componentName;
    UiFitMode fitScreen = UiFitMode::None;

    // Builds the UI from the package (added beforehand) and opens the panel;
    // throws when the package or component is unknown. A second call rebuilds it.
    void CreateUI();
    // The UI built by CreateUI, or null.
    const std::shared_ptr<UiComponent>& ui() const { return ui_; }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void ApplyFit();
    void DisposeUI();

    std::shared_ptr<UiComponent> ui_;
    float designWidth_ = 0, designHeight_ = 0;
    int fittedWidth_ = -1, fittedHeight_ = -1;
};

}  // namespace velmor
