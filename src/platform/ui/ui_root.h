#pragma once

#include <memory>
#include <vector>

namespace velmor {

class UiPanel;
class UiWindow;

// The top of the UI on the current engine: its size in UI units, the content
// scale factor that maps them to screen pixels, the open panels and the
// windows being shown (front last).
class UiRoot {
  public:
    static UiRoot& Current();

    // The screen size divided by the content scale factor, rounded.
    int width() const;
    int height() const;
    float contentScaleFactor() const { return contentScaleFactor_; }
    // Scales a UI designed for designWidth x designHeight so that it fits the
    // screen whole: the smaller of the two screen-to-design ratios.
    void SetContentScaleFactor(int designWidth, int designHeight);
    // Sets the factor again from the last design size, for a screen that changed size.
    void RefitToScreen();

    // Panels whose UI has been created and not yet destroyed, in creation order.
    std::vector<std::shared_ptr<UiPanel>> panels() const;
    const std::vector<std::shared_ptr<UiWindow>>& windows() const { return windows_; }

  private:
    friend class UiPanel;
    friend class UiWindow;
    void AddPanel(const std::shared_ptr<UiPanel>& panel);
    void RemovePanel(const UiPanel* panel);
    void AddWindow(const std::shared_ptr<UiWindow>& window);
    void RemoveWindow(const UiWindow* window);
    void BringToFront(const UiWindow* window);

    float contentScaleFactor_ = 1;
    int designWidth_ = 0, designHeight_ = 0;
    std::vector<std::weak_ptr<UiPanel>> panels_;
    std::vector<std::shared_ptr<UiWindow>> windows_;
};

}  // namespace velmor
