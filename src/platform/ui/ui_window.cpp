/*
 * Moves a window on and off the UI root. Show adds it before the first-time init and the animation
 * step, and each way of hiding ends in HideImmediately, which removes it. The window must be owned
 * by a shared_ptr, since showing and hiding call shared_from_this.
 */
#include "platform/ui/ui_window.h"

#include "platform/ui/ui_root.h"

namespace velmor {

void UiWindow::set_contentPane(std::shared_ptr<UiComponent> contentPane) {
    if (contentPane_ == contentPane)
        return;
    if (contentPane_)
        RemoveChild(contentPane_);
    contentPane_ = std::move(contentPane);
    if (contentPane_)
        AddChild(contentPane_);
}

void UiWindow::Show() {
    if (isDisposed())
        return;
    auto& root = UiRoot::Current();
    if (isShowing_) {
        root.BringToFront(this);
        return;
    }
    root.AddWindow(std::static_pointer_cast<UiWindow>(shared_from_this()));
    isShowing_ = true;
    showCompleted_ = false;
    if (!initialised_) {
        // Set before OnInit, so a nested Show only brings the window to the front.
        initialised_ = true;
        OnInit();
    }
    DoShowAnimation();
}

void UiWindow::Hide() {
    if (isShowing_)
        DoHideAnimation();
}

void UiWindow::HideImmediately() {
    if (!isShowing_)
        return;
    // Cleared before the root is called, so a nested hide returns at once.
    isShowing_ = false;
    showCompleted_ = false;
    // The root may hold the last reference; keep the window alive until this call returns.
    auto self = shared_from_this();
    UiRoot::Current().RemoveWindow(this);
}

void UiWindow::Dispose() {
    if (isDisposed())
        return;
    HideImmediately();
    UiComponent::Dispose();
}

}  // namespace velmor
