#pragma once

#include <memory>

#include "platform/ui/ui_component.h"

namespace velmor {

// A window shown on the UI root over the panels. Its content pane is its
// child. Show runs the init step once, then the show-animation step every
// time; Hide runs the hide-animation step. The default steps complete the show
// and hide at once; a subclass that overrides them must call CompleteShow and
// HideImmediately itself when its animation ends.
class UiWindow : public UiComponent {
  public:
    using UiComponent::UiComponent;

    const std::shared_ptr<UiComponent>& contentPane() const { return contentPane_; }
    void set_contentPane(std::shared_ptr<UiComponent> contentPane);

    void Show();
    void Hide();
    // Takes the window off the root now, without the hide-animation step.
    void HideImmediately();
    // Ends the show step (the default show animation calls it at once).
    void CompleteShow() { showCompleted_ = isShowing_; }

    // On the root, from Show until the window is hidden.
    bool isShowing() const { return isShowing_; }
    bool isShowCompleted() const { return showCompleted_; }
    bool isInitialised() const { return initialised_; }

    bool shown() const override { return isShowing_ && UiComponent::shown(); }
    void Dispose() override;

  protected:
    virtual void OnInit() {}
    virtual void DoShowAnimation() { CompleteShow(); }
    virtual void DoHideAnimation() { HideImmediately(); }

  private:
    std::shared_ptr<UiComponent> contentPane_;
    bool isShowing_ = false;
    bool showCompleted_ = false;
    bool initialised_ = false;
};

}  // namespace velmor
