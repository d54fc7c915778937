/*
 * Turns pointer events into button presses and clicks, laying out the UI afresh for each hit test.
 * The held button is a weak reference, so one destroyed meanwhile is simply forgotten.
 */
#include "platform/ui/ui_pointer.h"

#include "platform/engine/log.h"
#include "platform/engine/traced_error.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_layout.h"

namespace velmor {

void UiPointer::Press(Vector2 point) {
    // A second press without a release lets the earlier button go without clicking it.
    if (auto previous = held())
        previous->set_pressed(false);
    auto button = ButtonAt(LayOutUi(), point);
    held_ = button;
    if (button)
        button->set_pressed(true);
}

void UiPointer::Move(Vector2 point) {
    if (auto button = held())
        button->set_pressed(ButtonAt(LayOutUi(), point) == button);
}

void UiPointer::Release(Vector2 point) {
    auto button = held();
    // Cleared before Click, so listeners see no held button.
    held_.reset();
    if (!button)
        return;
    button->set_pressed(false);
    if (ButtonAt(LayOutUi(), point) != button)
        return;
    try {
        button->Click();
    } catch (const std::exception& e) {
        LogFailure("the click on " + button->name() + " failed: " + e.what(), e);
    }
}

}  // namespace velmor
