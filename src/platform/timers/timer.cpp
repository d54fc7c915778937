#include "platform/timers/timer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/engine/handled_errors.h"
#include "platform/engine/log.h"
#include "platform/engine/traced_error.h"

namespace velmor {

namespace {
// Frame times add up with rounding; 15 frames of 1/30 s must make 0.5 s.
constexpr double kTolerance = 1e-9;
}  // namespace

Timer::Timer(double duration, bool looped, Callback callback, int64_t startFrame,
             std::weak_ptr<const Object> owner, bool hasOwner)
    : duration_(duration),
      looped_(looped),
      callback_(std::move(callback)),
      startFrame_(startFrame),
      owner_(std::move(owner)),
      hasOwner_(hasOwner) {}

double Timer::remaining() const {
    return std::max(0.0, duration_ - elapsed_);
}

bool Timer::OwnerGone() const {
    if (!hasOwner_)
        return false;
    auto owner = owner_.lock();
    return !owner || owner->destroyed();
}

bool Timer::Advance(double deltaTime, int64_t frame) {
    // A timer made during a frame starts counting with the next one.
    if (paused_ || frame <= startFrame_)
        return false;
    elapsed_ += deltaTime;
    return elapsed_ + kTolerance >= duration_;
}

void Timer::Fire() {
    if (looped_) {
        elapsed_ = std::max(0.0, elapsed_ - duration_);
        // At most one firing per frame: a frame longer than the interval drops the rest.
        if (elapsed_ + kTolerance >= duration_)
            elapsed_ = duration_ > 0 ? std::fmod(elapsed_, duration_) : 0;
    } else {
        elapsed_ = duration_;
        fired_ = true;
    }
    try {
        callback_();
    } catch (const std::exception& e) {
        LogFailure(std::string("A timer callback failed: ") + e.what(), e);
        HandledErrors::Report("a timer callback", e);
        cancelled_ = true;
    }
}

}  // namespace velmor
