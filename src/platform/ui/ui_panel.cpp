/*
 * Builds a panel's UI from a package, registers the panel with the root and scales the UI to the
 * root's size. Update repeats the fit when that size changes, and destruction disposes of the UI.
 */
#include "platform/ui/ui_panel.h"

#include <utility>

#include "platform/ui/ui_package.h"
#include "platform/ui/ui_root.h"

namespace velmor {

void UiPanel::CreateUI() {
    // Built before the old UI is disposed of, so a throw leaves the old one in place.
    auto ui = UiPackage::CreateObject(packageName, componentName);
    DisposeUI();
    ui_ = std::move(ui);
    // Saved first, because ApplyFit overwrites the UI's width and height.
    designWidth_ = ui_->width;
    designHeight_ = ui_->height;
    ApplyFit();
    UiRoot::Current().AddPanel(std::static_pointer_cast<UiPanel>(shared_from_this()));
}

void UiPanel::Update() {
    auto& root = UiRoot::Current();
    if (ui_ && (root.width() != fittedWidth_ || root.height() != fittedHeight_))
        ApplyFit();
}

void UiPanel::ApplyFit() {
    auto& root = UiRoot::Current();
    fittedWidth_ = root.width();
    fittedHeight_ = root.height();
    float rootWidth = static_cast<float>(fittedWidth_),
          rootHeight = static_cast<float>(fittedHeight_);
    // A design size of 0 takes the root's, giving scale 1.
    float width = designWidth_ > 0 ? designWidth_ : rootWidth;
    float height = designHeight_ > 0 ? designHeight_ : rootHeight;
    float sx = 1, sy = 1, x = 0, y = 0;
    switch (fitScreen) {
        case UiFitMode::None:
            break;
        case UiFitMode::FitSize:
            sx = rootWidth / width;
            sy = rootHeight / height;
            break;
        // Root 1600x900 with design 800x400 gives scale 2 and y = (900 - 800) / 2 = 50.
        case UiFitMode::FitWidthAndCentre:
            sx = sy = rootWidth / width;
            y = (rootHeight - height * sy) / 2;
            break;
        case UiFitMode::FitHeightAndCentre:
            sx = sy = rootHeight / height;
            x = (rootWidth - width * sx) / 2;
            break;
    }
    ui_->width = width;
    ui_->height = height;
    ui_->scaleX = sx;
    ui_->scaleY = sy;
    ui_->x = x;
    ui_->y = y;
}

void UiPanel::DisposeUI() {
    if (!ui_)
        return;
    // ui_ is cleared before Dispose runs, so a nested call returns early.
    std::exchange(ui_, nullptr)->Dispose();
    UiRoot::Current().RemovePanel(this);
}

void UiPanel::OnDestroy() {
    DisposeUI();
}

}  // namespace velmor
