/*
 * Steps coroutines through a handle that one Routine owns and destroys. An awaiter writes the
 * earliest frame and time into the promise, due() compares them with the given clock values, and
 * Resume() runs on to the next wait. Resume() does not test the wait, so ask due() first.
 */
#include "platform/engine/routine.h"

#include "platform/engine/engine.h"

namespace velmor {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

bool Routine::due(int64_t frameCount, double time) const {
    if (done())
        return false;
    const auto& p = handle_.promise();
    return frameCount >= p.resumeFrame && time >= p.resumeTime;
}

void Routine::Resume() {
    if (done())
        return;
    handle_.resume();
    // Emptying the promise's error hands the exception out once.
    if (auto error = std::exchange(handle_.promise().error, nullptr))
        std::rethrow_exception(error);
}

void WaitFrame::await_suspend(Routine::Handle handle) const noexcept {
    const Clock& clock = Engine::Current().clock();
    handle.promise().resumeFrame = clock.frameCount() + 1;
    handle.promise().resumeTime = 0;
}

void WaitSeconds::await_suspend(Routine::Handle handle) const noexcept {
    const Clock& clock = Engine::Current().clock();
    // At frame 10 and time 2.0, a wait of 0.5 is due from frame 11 once time reaches 2.5.
    handle.promise().resumeFrame = clock.frameCount() + 1;
    handle.promise().resumeTime = clock.time() + seconds;
}

}  // namespace velmor
