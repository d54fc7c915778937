#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/ui_object.h"

namespace velmor {

// A button with a title. Click() runs its listeners in the order they were
// added; the confirm button of a prompt is the one a view clicks on Enter.
class UiButton : public UiObject {
  public:
    using Listener = std::function<void()>;
    using UiObject::UiObject;

    const std::string& title() const { return title_; }
    void set_title(std::string title) { title_ = std::move(title); }

    bool isConfirm() const { return confirm_; }
    void set_confirm(bool confirm) { confirm_ = confirm; }

    // Held down by the pointer; a view draws the pressed face.
    bool isPressed() const { return pressed_; }
    void set_pressed(bool pressed) { pressed_ = pressed; }

    // Returns an id for RemoveClickListener.
    int AddClickListener(Listener listener);
    void RemoveClickListener(int id);
    void ClearClickListeners() { listeners_.clear(); }

    // Runs the listeners; one that throws ends the click and the error goes to the caller.
    void Click();

  private:
    std::string title_;
    bool confirm_ = false;
    bool pressed_ = false;
    int nextListenerId_ = 1;
    std::vector<std::pair<int, Listener>> listeners_;
};

}  // namespace velmor
