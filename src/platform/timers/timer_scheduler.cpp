/*
 * The Once and Repeat calls all go through Add, which appends to one vector; Tick walks that
 * vector, fires what is due and erases what has ended. Cancelling only sets a flag on a timer, so
 * entries leave the vector solely at the end of Tick. This lets callbacks make and cancel timers
 * while the walk is under way.
 */
#include "platform/timers/timer_scheduler.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/engine/engine_slot.h"

namespace velmor {

namespace {

EngineSlot<std::weak_ptr<TimerScheduler>>& Schedulers() {
    static EngineSlot<std::weak_ptr<TimerScheduler>> schedulers;
    return schedulers;
}

}  // namespace

TimerScheduler& TimerScheduler::Current() {
    return EngineService(
        Schedulers(), FrameStage::Timers,
        [](Engine& engine) { return std::make_shared<TimerScheduler>(engine); },
        [](TimerScheduler& scheduler, Engine& engine) {
            scheduler.Tick(engine.clock().deltaTime(), engine.clock().frameCount());
        });
}

std::shared_ptr<Timer> TimerScheduler::Once(double delay, Callback callback) {
    return Add(delay, false, std::move(callback), nullptr);
}

std::shared_ptr<Timer> TimerScheduler::Once(double delay, Callback callback, const Object& owner) {
    return Add(delay, false, std::move(callback), &owner);
}

std::shared_ptr<Timer> TimerScheduler::Repeat(double interval, Callback callback) {
    return Add(interval, true, std::move(callback), nullptr);
}

std::shared_ptr<Timer> TimerScheduler::Repeat(double interval, Callback callback,
                                              const Object& owner) {
    return Add(interval, true, std::move(callback), &owner);
}

std::shared_ptr<Timer> TimerScheduler::Add(double duration, bool looped, Callback callback,
                                           const Object* owner) {
    // Written as a negated test so that NaN, which fails every comparison, is refused along with
    // negative times. 0 passes and is due at the first Tick of a later frame.
    if (!(duration >= 0) || std::isinf(duration))
        throw std::invalid_argument("a timer needs a finite time of 0 s or more");
    if (!callback)
        throw std::invalid_argument("a timer needs a callback");
    std::weak_ptr<const Object> ownerRef;
    if (owner)
        ownerRef = owner->weak_from_this();
    // Timer::Advance compares against this frame count: a timer made in frame 10 ignores frame 10
    // and counts from 11. The last argument tells a timer without an owner from one whose owner
    // has expired, as ownerRef is empty or dead in both cases.
    auto timer =
        std::make_shared<Timer>(duration, looped, std::move(callback), engine_.clock().frameCount(),
                                std::move(ownerRef), owner != nullptr);
    timers_.push_back(timer);
    return timer;
}

void TimerScheduler::CancelAll() {
    // The entries stay in the list until a Tick sweeps them out, so a callback may call this
    // during the walk.
    for (auto& timer : timers_)
        timer->Cancel();
}

void TimerScheduler::PauseAll() {
    for (auto& timer : timers_)
        timer->Pause();
}

void TimerScheduler::ResumeAll() {
    for (auto& timer : timers_)
        timer->Resume();
}

size_t TimerScheduler::activeCount() const {
    size_t count = 0;
    for (const auto& timer : timers_)
        if (!timer->isDone())
            ++count;
    return count;
}

void TimerScheduler::Tick(double deltaTime, int64_t frame) {
    // Index walk up to the count at the start: callbacks may make timers.
    size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback that adds a timer can reallocate the vector while
        // this one is still firing.
        std::shared_ptr<Timer> timer = timers_[i];
        // Tested when its turn comes, so a timer cancelled by an earlier callback of the same pass
        // does not run.
        if (timer->isDone())
            continue;
        if (timer->OwnerGone()) {
            timer->Cancel();
            continue;
        }
        if (timer->Advance(deltaTime, frame))
            timer->Fire();
    }
    // Erasing waits until the walk is over, since it would shift the indices the loop relies on.
    std::erase_if(timers_, [](const std::shared_ptr<Timer>& timer) {
        if (!timer->isDone())
            return false;
        // What the callback holds goes now, not when the last handle does.
        timer->callback_ = nullptr;
        return true;
    });
}

}  // namespace velmor
