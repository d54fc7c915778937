#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/object.h"
#include "platform/timers/timer.h"

namespace velmor {

class Engine;

// One-shot and repeating callbacks in game time (scaled by the time scale, so
// they stand still while it is 0). Each engine has one scheduler, made on first use
// of Current() and run from the engine's timer stage (after routines); it ends with
// its engine, and its callbacks with it.
//
// A timer made during a frame counts from the next frame: Once(0.5, f) at 30 frames
// per second runs f in the 15th frame after. A repeating timer runs at most once per
// frame. A timer given an owner ends without running once the owner is destroyed.
// A callback that throws is logged and its timer ends.
//
//   TimerScheduler::Current().Once(0.5, [this] { Retry(); }, *this);
class TimerScheduler {
  public:
    using Callback = Timer::Callback;

    // The current engine's scheduler. One timer is cancelled, paused or resumed
    // through its handle; all of them through the scheduler.
    static TimerScheduler& Current();

    explicit TimerScheduler(Engine& engine) : engine_(engine) {}
    TimerScheduler(const TimerScheduler&) = delete;
    TimerScheduler& operator=(const TimerScheduler&) = delete;

    std::shared_ptr<Timer> Once(double delay, Callback callback);
    std::shared_ptr<Timer> Once(double delay, Callback callback, const Object& owner);
    std::shared_ptr<Timer> Repeat(double interval, Callback callback);
    std::shared_ptr<Timer> Repeat(double interval, Callback callback, const Object& owner);

    void CancelAll();
    void PauseAll();
    void ResumeAll();
    // Timers that may still run.
    size_t activeCount() const;

    // One pass of the timer stage: the frame's game time for every running timer,
    // then the callbacks of those that are due, in the order they were made.
    void Tick(double deltaTime, int64_t frame);

  private:
    std::shared_ptr<Timer> Add(double duration, bool looped, Callback callback,
                               const Object* owner);

    Engine& engine_;
    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace velmor
