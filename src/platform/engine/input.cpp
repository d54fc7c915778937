/*
 * Turns key and button reports into states that change once a frame. BeginFrame merges what was
 * reported since the last frame and compares it with the held state to find presses and releases.
 * The static queries read the current engine's input and throw without an engine.
 */
#include "platform/engine/input.h"

#include "platform/engine/engine.h"

namespace velmor {

bool Input::GetKey(KeyCode key) {
    return Engine::Current().input().held(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return Engine::Current().input().wentDown(key);
}

Vector2 Input::mousePosition() {
    return Engine::Current().input().mouse();
}
bool Input::GetMouseButton(MouseButton button) {
    return Engine::Current().input().held(button);
}
bool Input::GetMouseButtonDown(MouseButton button) {
    return Engine::Current().input().wentDown(button);
}
bool Input::GetMouseButtonUp(MouseButton button) {
    return Engine::Current().input().wentUp(button);
}

void Input::SetMouseButton(MouseButton button, bool held) {
    size_t i = Index(button);
    pendingMouse_[i] = held;
    // Remembered apart from the level, so a press released before the next frame still counts.
    if (held)
        mousePressed_[i] = true;
}

void Input::BeginFrame() {
    // The source reports first, so its input counts in this frame.
    if (source_)
        source_(*this);
    for (size_t i = 0; i < kKeys; ++i) {
        bool now = pendingHeld_[i] || taps_[i];
        down_[i] = now && !held_[i];
        held_[i] = now;
        taps_[i] = false;
    }
    BeginMouseFrame();
}

void Input::BeginMouseFrame() {
    for (size_t i = 0; i < kButtons; ++i) {
        // A click between two frames is held for one frame and released in the next.
        bool now = pendingMouse_[i] || mousePressed_[i];
        // A button released and pressed again between two frames stays held, with neither edge
        // seen.
        mouseDown_[i] = now && !mouseHeld_[i];
        mouseUp_[i] = !now && mouseHeld_[i];
        mouseHeld_[i] = now;
        mousePressed_[i] = false;
    }
}

}  // namespace velmor
