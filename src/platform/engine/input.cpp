#include "platform/engine/input.h"

#include "platform/engine/engine.h"

namespace velmor {

bool Input::GetKey(KeyCode key) {
    return Engine::Current().input().held(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return Engine::Current().input().wentDown(key);
}

void Input::BeginFrame() {
    if (source_)
        source_(*this);
    for (size_t i = 0; i < kKeys; ++i) {
        bool now = pendingHeld_[i] || taps_[i];
        down_[i] = now && !held_[i];
        held_[i] = now;
        taps_[i] = false;
    }
}

}  // namespace velmor
