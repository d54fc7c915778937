#include "platform/engine/input.h"

#include <stdexcept>
#include <string>

#include "platform/engine/engine.h"

namespace velmor {

namespace {
Input& Current() {
    return Engine::Current().input();
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    return Current().held(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return Current().wentDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return Current().wentUp(key);
}
bool Input::GetMouseButton(int button) {
    return Current().buttonHeld(button);
}
bool Input::GetMouseButtonDown(int button) {
    return Current().buttonWentDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return Current().buttonWentUp(button);
}
Vector3 Input::mousePosition() {
    return Current().mouse();
}
int Input::touchCount() {
    return Current().touches();
}
Touch Input::GetTouch(int index) {
    return Current().touch(index);
}

int Input::touches() const {
    return buttons_.held[0] || buttons_.up[0] ? 1 : 0;
}

Touch Input::touch(int index) const {
    if (index < 0 || index >= touches())
        throw std::out_of_range("no touch " + std::to_string(index) + " (touchCount is " +
                                std::to_string(touches()) + ")");
    Touch t;
    t.position = mouse_;
    t.deltaPosition = mouse_ - previousMouse_;
    if (buttons_.down[0])
        t.phase = TouchPhase::Began;
    else if (buttons_.up[0])
        t.phase = TouchPhase::Ended;
    else
        t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    return t;
}

void Input::SetMouseButton(int button, bool held) {
    if (InRange(button))
        buttons_.pending[button] = held;
}

void Input::TapMouseButton(int button) {
    if (InRange(button))
        buttons_.taps[button] = true;
}

void Input::BeginFrame() {
    if (source_)
        source_(*this);
    keys_.Advance();
    buttons_.Advance();
    previousMouse_ = mouse_;
    mouse_ = pendingMouse_;
}

}  // namespace velmor
