/*
 * Moves a tween from its delay through its loops to completion and kill. Advance adds frame time
 * and counts loop ends, ShowLoop turns a loop and a fraction into the eased progress given to the
 * subclass's Render, and Finish ends the run. SeekTo shows a chosen time through the same
 * ShowLoop, without callbacks or a change of the completion state. Once begun_ is set, restarts
 * reuse the start value that Begin read.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/engine/handled_errors.h"
#include "platform/engine/log.h"
#include "platform/engine/traced_error.h"

namespace velmor {

namespace {

// Frame times add up with rounding, and times are given as floats: six frames of
// 1/30 s must make the 0.2f s of a script (0.2000000030 s).
constexpr double kTolerance = 1e-6;
// Loops shorter than a frame end several times in it, but no more than this many, so a
// tiny loop cannot stall the frame.
constexpr int kMaxLoopEndsPerFrame = 100;

// Runs a copy of a callback (it may kill its tween, which drops the original);
// what it throws is logged and does not stop the tween's step.
void Run(TweenCallback callback) {
    if (!callback)
        return;
    try {
        callback();
    } catch (const std::exception& e) {
        LogFailure(std::string("A tween callback failed: ") + e.what(), e);
        HandledErrors::Report("a tween callback", e);
    }
}

}  // namespace

Tween::Tween(std::weak_ptr<const Object> target, float duration, std::optional<Ease> ease)
    : target_(std::move(target)),
      duration_(duration > 0 ? duration : 0),
      ease_(ease.value_or(Ease::OutQuad)),
      takesDefaultEase_(!ease) {}

Tween::~Tween() = default;

void Tween::RunCallback(TweenCallback callback) {
    Run(std::move(callback));
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    takesDefaultEase_ = false;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    // Before the first play the new delay replaces what is left of the wait; later it counts from
    // the next restart.
    if (!begun_)
        delayLeft_ = delay_;
    return *this;
}

Tween& Tween::SetLoops(int loops, std::optional<LoopType> type) {
    // A count of 0 plays once; every negative count is stored as -1.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type.value_or(defaultLoopType_);
    return *this;
}

void Tween::SetDuration(float seconds) {
    duration_ = seconds > 0 ? seconds : 0;
}

double Tween::fullDuration() const {
    // A delay of 0.5 and three loops of 2 s give 6.5; an endless tween gives 2.5.
    return delay_ + static_cast<double>(duration_) * (loops_ < 0 ? 1 : loops_);
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    autoKillGiven_ = true;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    timeScale_ = scale > 0 ? scale : 0;
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
    if (!destroyed())
        onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(TweenCallback callback) {
    if (!destroyed())
        onStepComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
    if (!destroyed())
        onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(TweenCallback callback) {
    if (!destroyed())
        onKill_ = std::move(callback);
    return *this;
}

bool Tween::TargetGone() const {
    auto target = target_.lock();
    return !target || target->destroyed();
}

void Tween::Play() {
    if (!destroyed() && !complete_)
        playing_ = true;
}

void Tween::Pause() {
    playing_ = false;
}

void Tween::Restart(bool includeDelay) {
    if (destroyed())
        return;
    completedLoops_ = 0;
    elapsed_ = 0;
    complete_ = false;
    playing_ = true;
    delayLeft_ = includeDelay ? delay_ : 0;
    Rewound();
    // A tween that never began has no start value to show. One that did jumps back at once, even
    // while the delay is waited again.
    if (begun_)
        ShowLoop(0, 0);
}

void Tween::Rewind() {
    Restart();
    playing_ = false;
}

void Tween::Complete() {
    if (destroyed() || complete_ || TargetGone())
        return;
    delayLeft_ = 0;
    EnsureBegun();
    // An endless tween ends its current loop: with 3 completed, the count becomes 4 and loop index
    // 3 is shown at its end.
    completedLoops_ = loops_ < 0 ? completedLoops_ + 1 : loops_;
    elapsed_ = duration_;
    ShowLoop(completedLoops_ - 1, 1);
    Finish();
}

void Tween::Kill(bool complete) {
    if (destroyed())
        return;
    if (complete) {
        Complete();
        if (destroyed())
            return;
    }
    // Marked before any callback runs, so a Kill from inside onKill returns at once. The callback
    // is moved out first because ReleaseCallbacks clears the member.
    markDestroyed();
    playing_ = false;
    TweenCallback onKill = std::move(onKill_);
    ReleaseCallbacks();
    Killed();
    Run(onKill);
}

void Tween::Advance(double deltaTime) {
    if (destroyed() || !playing_ || complete_)
        return;
    if (delayLeft_ > 0) {
        double waited = std::min(deltaTime, delayLeft_);
        delayLeft_ -= waited;
        // What the delay does not use goes to the first loop: 0.05 s left in a 0.08 s frame plays
        // 0.03 s.
        deltaTime -= waited;
        if (delayLeft_ > kTolerance)
            return;
        delayLeft_ = 0;
    }
    EnsureBegun();
    elapsed_ += deltaTime;
    // A long frame may end several loops; callbacks may pause, restart or kill.
    for (int ends = 0; isPlaying() && !complete_; ++ends) {
        if (elapsed_ + kTolerance < duration_) {
            ShowLoop(completedLoops_, elapsed_ / duration_);
            Run(onUpdate_);
            return;
        }
        ++completedLoops_;
        if (loops_ >= 0 && completedLoops_ >= loops_) {
            elapsed_ = duration_;
            ShowLoop(completedLoops_ - 1, 1);
            Run(onUpdate_);
            Finish();
            return;
        }
        // Carries the rest into the next loop: 1.2 s in 0.5 s loops ends two and leaves 0.2 s. The
        // max is for a loop that ended up to kTolerance early, where the rest would be negative.
        elapsed_ = std::max(0.0, elapsed_ - duration_);
        if (duration_ <= kTolerance) {
            // A loop of (next to) no length ends once per frame.
            elapsed_ = 0;
            ShowLoop(completedLoops_ - 1, 1);
            Run(onStepComplete_);
            return;
        }
        if (ends + 1 >= kMaxLoopEndsPerFrame)
            elapsed_ = std::fmod(elapsed_, duration_);  // the loops beyond these are skipped
        Run(onStepComplete_);
    }
}

void Tween::EnsureBegun() {
    if (begun_)
        return;
    begun_ = true;
    Begin();
}

void Tween::SeekTo(double time) {
    if (destroyed() || TargetGone())
        return;
    double played = time - delay_;
    if (played < 0) {
        if (begun_)
            ShowLoop(0, 0);
        return;
    }
    EnsureBegun();
    // An endless tween counts as one loop, as in fullDuration.
    int loops = loops_ < 0 ? 1 : loops_;
    int loop = loops - 1;
    double fraction = 1;
    if (duration_ > kTolerance) {
        // With no delay and three 1 s loops, 2.25 s is loop 2 at 0.25. At 3 s the min keeps loop
        // 2, and the fraction becomes 1.
        loop = std::min(static_cast<int>(played / duration_), loops - 1);
        fraction = std::min(1.0, (played - loop * static_cast<double>(duration_)) / duration_);
    }
    elapsed_ = fraction * duration_;
    ShowLoop(loop, fraction);
}

void Tween::ShowLoop(int loop, double fraction) {
    shownLoop_ = loop;
    float t = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    // Odd loops run backwards: a fraction of 0.25 becomes 0.75 before easing, so the way back
    // mirrors the way out.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1)
        t = 1 - t;
    Render(EvaluateEase(ease_, t), loopType_ == LoopType::Incremental ? loop : 0);
}

void Tween::Finish() {
    // Set before the callback, so a Restart inside it is not overwritten; it clears complete_, and
    // the test below then spares the tween from auto-kill.
    complete_ = true;
    playing_ = false;
    Run(onComplete_);
    if (autoKill_ && complete_)
        Kill();
}

void Tween::ReleaseCallbacks() {
    // Also frees what the callbacks captured; one holding a shared pointer to its own tween would
    // otherwise keep it alive.
    onComplete_ = nullptr;
    onStepComplete_ = nullptr;
    onUpdate_ = nullptr;
    onKill_ = nullptr;
}

}  // namespace velmor
