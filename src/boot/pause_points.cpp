#include "boot/pause_points.h"

#include <mutex>
#include <utility>

namespace velmor {

namespace {

std::mutex hookMutex;
PauseHook currentHook;

}  // namespace

void SetPauseHook(PauseHook hook) {
    std::lock_guard lock(hookMutex);
    currentHook = std::move(hook);
}

// The hook runs on a copy, outside the lock: it may stop the process, and a hook
// replaced meanwhile is not destroyed under a running call.
void Pause(PausePoint point, size_t count) {
    PauseHook hook;
    {
        std::lock_guard lock(hookMutex);
        hook = currentHook;
    }
    if (hook)
        hook(point, count);
}

}  // namespace velmor
