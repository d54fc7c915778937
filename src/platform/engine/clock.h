#pragma once

#include <chrono>
#include <cstdint>

namespace velmor {

enum class ClockMode {
    Real,     // wall time, frames paced to the target frame rate
    Virtual,  // exactly 1/rate per frame, never sleeps (tests, --fast)
};

// The frame clock: game time (scaled), real time since start, frame count and
// the fixed-step accumulator.
class Clock {
  public:
    static constexpr double kFixedDeltaTime = 0.02;
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;
    static constexpr int kMaxFixedStepsPerFrame = 17;

    explicit Clock(ClockMode mode = ClockMode::Virtual);

    ClockMode mode() const { return mode_; }
    // Advances to the next frame; returns how many fixed steps are due in it.
    int BeginFrame();
    // Sleeps until the next frame is due (real clock only).
    void PaceFrame();

    double time() const { return time_; }
    double deltaTime() const { return deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double realtimeSinceStartup() const;
    double fixedDeltaTime() const { return kFixedDeltaTime; }
    int64_t frameCount() const { return frameCount_; }
    double timeScale() const { return timeScale_; }
    void set_timeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Frames per second; 0 or less means as fast as possible (60 on the virtual clock).
    int targetFrameRate() const { return targetFrameRate_; }
    void set_targetFrameRate(int rate) { targetFrameRate_ = rate; }

  private:
    using SteadyClock = std::chrono::steady_clock;
    double FrameInterval() const;

    ClockMode mode_;
    SteadyClock::time_point start_ = SteadyClock::now();
    SteadyClock::time_point lastFrame_ = start_;
    SteadyClock::time_point nextFrameDue_ = start_;
    double virtualRealtime_ = 0;
    double time_ = 0;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double fixedAccumulator_ = 0;
    double timeScale_ = 1;
    int64_t frameCount_ = 0;
    int targetFrameRate_ = 30;
};

}  // namespace velmor
