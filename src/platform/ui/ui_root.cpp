/*
 * Keeps the UI's scale and its lists of panels and windows for the current engine. Panels are held
 * weakly and windows are owned, so a window lives at least until it is removed.
 */
#include "platform/ui/ui_root.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/screen.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_state.h"
#include "platform/ui/ui_window.h"

namespace velmor {

UiRoot& UiRoot::Current() {
    return CurrentUiState().root;
}

int UiRoot::width() const {
    return static_cast<int>(std::lround(Screen::Width() / contentScaleFactor_));
}

int UiRoot::height() const {
    return static_cast<int>(std::lround(Screen::Height() / contentScaleFactor_));
}

// For a 1920x1080 screen and a 1280x800 design the ratios are 1.5 and 1.35; 1.35 wins, making the
// root 1422x800.
void UiRoot::SetContentScaleFactor(int designWidth, int designHeight) {
    if (designWidth <= 0 || designHeight <= 0)
        throw std::invalid_argument("the design size must be positive");
    designWidth_ = designWidth;
    designHeight_ = designHeight;
    float byWidth = static_cast<float>(Screen::Width()) / designWidth;
    float byHeight = static_cast<float>(Screen::Height()) / designHeight;
    contentScaleFactor_ = std::min(byWidth, byHeight);
    // A screen dimension of 0 would give factor 0, by which width() and height() divide.
    if (!(contentScaleFactor_ > 0))
        contentScaleFactor_ = 1;
}

// Does nothing until a design size has been set, as zeros would throw.
void UiRoot::RefitToScreen() {
    if (designWidth_ > 0 && designHeight_ > 0)
        SetContentScaleFactor(designWidth_, designHeight_);
}

std::vector<std::shared_ptr<UiPanel>> UiRoot::panels() const {
    std::vector<std::shared_ptr<UiPanel>> open;
    // A destroyed panel may still be alive through other owners, so both tests are needed.
    for (const auto& weak : panels_)
        if (auto panel = weak.lock(); panel && !panel->destroyed())
            open.push_back(panel);
    return open;
}

void UiRoot::AddPanel(const std::shared_ptr<UiPanel>& panel) {
    std::erase_if(panels_, [](const auto& weak) { return weak.expired(); });
    panels_.push_back(panel);
}

// Also drops expired entries.
void UiRoot::RemovePanel(const UiPanel* panel) {
    std::erase_if(panels_, [panel](const auto& weak) {
        auto open = weak.lock();
        return !open || open.get() == panel;
    });
}

void UiRoot::AddWindow(const std::shared_ptr<UiWindow>& window) {
    windows_.push_back(window);
}

void UiRoot::RemoveWindow(const UiWindow* window) {
    std::erase_if(windows_, [window](const auto& shown) { return shown.get() == window; });
}

void UiRoot::BringToFront(const UiWindow* window) {
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [window](const auto& shown) { return shown.get() == window; });
    // Moves the window to the end and keeps the others in order: A, B, C becomes B, C, A for A.
    if (it != windows_.end())
        std::rotate(it, it + 1, windows_.end());
}

}  // namespace velmor
