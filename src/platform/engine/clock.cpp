/*
 * Turns elapsed time into game time and a count of fixed steps. BeginFrame measures the frame,
 * caps it, scales it and banks it in the accumulator; PaceFrame then sleeps on the real clock to
 * hold the target rate.
 */
#include "platform/engine/clock.h"

#include <algorithm>
#include <thread>

namespace velmor {

Clock::Clock(ClockMode mode) : mode_(mode) {}

double Clock::FrameInterval() const {
    return 1.0 / (targetFrameRate_ > 0 ? targetFrameRate_ : 60);
}

int Clock::BeginFrame() {
    double elapsed;
    if (mode_ == ClockMode::Virtual) {
        elapsed = frameCount_ == 0 ? 0 : FrameInterval();
        virtualRealtime_ += elapsed;
    } else {
        auto now = SteadyClock::now();
        elapsed = frameCount_ == 0 ? 0 : std::chrono::duration<double>(now - lastFrame_).count();
        lastFrame_ = now;
    }
    ++frameCount_;
    unscaledDeltaTime_ = std::min(elapsed, kMaximumDeltaTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;

    // Small tolerance so that 1/50 s steps are not lost to rounding.
    fixedAccumulator_ += deltaTime_;
    // At 30 frames a second and scale 1, frames after the first bring 1, 2 and 2 steps in turn,
    // the remainder carrying over.
    int steps = 0;
    while (fixedAccumulator_ + 1e-9 >= kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= kFixedDeltaTime;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame)
        fixedAccumulator_ = 0;
    return steps;
}

void Clock::PaceFrame() {
    if (mode_ == ClockMode::Virtual || targetFrameRate_ <= 0)
        return;
    auto interval = std::chrono::duration_cast<SteadyClock::duration>(
        std::chrono::duration<double>(FrameInterval()));
    auto now = SteadyClock::now();
    // Counting from the last due time evens out sleep errors. The lower bound limits how far a
    // slow frame can be caught up.
    nextFrameDue_ = std::max(nextFrameDue_ + interval, now - interval);
    if (nextFrameDue_ > now)
        std::this_thread::sleep_until(nextFrameDue_);
}

double Clock::realtimeSinceStartup() const {
    if (mode_ == ClockMode::Virtual)
        return virtualRealtime_;
    return std::chrono::duration<double>(SteadyClock::now() - start_).count();
}

}  // namespace velmor
