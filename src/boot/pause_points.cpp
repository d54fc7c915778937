#include "boot/pause_points.h"

#include <utility>

namespace velmor {

namespace {

PauseHook& CurrentHook() {
    static PauseHook hook;
    return hook;
}

}  // namespace

void SetPauseHook(PauseHook hook) {
    CurrentHook() = std::move(hook);
}

void Pause(PausePoint point, size_t count) {
    if (const PauseHook& hook = CurrentHook())
        hook(point, count);
}

}  // namespace velmor
