#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/object.h"

namespace velmor {

// A callback due after an amount of game time, once or again and again. Made by
// the TimerScheduler; the handle stays readable after the timer has ended.
class Timer {
  public:
    using Callback = std::function<void()>;

    Timer(double duration, bool looped, Callback callback, int64_t startFrame,
          std::weak_ptr<const Object> owner, bool hasOwner);

    double duration() const { return duration_; }
    bool isLooped() const { return looped_; }
    bool isPaused() const { return paused_; }
    bool isCancelled() const { return cancelled_; }
    // Fired (once) or cancelled: it will not run again.
    bool isDone() const { return fired_ || cancelled_; }
    // Game time counted towards the next firing, and what is left of it.
    double elapsed() const { return elapsed_; }
    double remaining() const;

    void Cancel() { cancelled_ = true; }
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }

  private:
    friend class TimerScheduler;
    bool OwnerGone() const;
    // Adds the frame's game time; true when the timer is due.
    bool Advance(double deltaTime, int64_t frame);
    void Fire();

    double duration_;
    bool looped_;
    Callback callback_;
    int64_t startFrame_;
    std::weak_ptr<const Object> owner_;
    bool hasOwner_;
    double elapsed_ = 0;
    bool paused_ = false;
    bool cancelled_ = false;
    bool fired_ = false;
};

}  // namespace velmor
