#include "platform/transitions/effect_timeline.h"

#include <algorithm>
#include <cmath>

namespace velmor {

namespace {

// Frame times add up with rounding errors, and effect times are single precision:
// 15 frames of 1/30 s end a step of 0.5 s, and 6 end one of 0.2f s.
constexpr double kTolerance = 1e-6;

double NonNegative(double seconds) {
    return std::isnan(seconds) ? 0 : std::max(0.0, seconds);
}

}  // namespace

EffectTimeline& EffectTimeline::Step(double seconds, Animate animate) {
    seconds = NonNegative(seconds);
    segments_.push_back({end_, seconds, std::move(animate)});
    end_ += seconds;
    return *this;
}

EffectTimeline& EffectTimeline::Hold(double seconds) {
    return Step(seconds, nullptr);
}

EffectTimeline& EffectTimeline::Obscured() {
    obscuredAt_ = end_;
    return *this;
}

bool EffectTimeline::Reached(double time) const {
    return position_ + kTolerance >= time;
}

EffectTimeline::Marks EffectTimeline::Advance(double seconds) {
    const double obscuredAt = obscuredAt_.value_or(end_);
    double target = position_ + carried_ + NonNegative(seconds);
    carried_ = 0;
    // The move that reaches the obscured point stops there, so the screen is fully
    // hidden when that is reported; the rest of the move is made in the next one.
    if (!obscuredPassed_ && target + kTolerance >= obscuredAt && target > obscuredAt) {
        carried_ = target - obscuredAt;
        target = obscuredAt;
    }
    position_ = target;
    AnimateReached();
    Marks marks;
    if (!obscuredPassed_ && Reached(obscuredAt)) {
        obscuredPassed_ = true;
        marks.obscured = true;
    }
    if (!finishedPassed_ && Reached(end_)) {
        finishedPassed_ = true;
        marks.finished = true;
    }
    return marks;
}

void EffectTimeline::AnimateReached() {
    for (auto& segment : segments_) {
        if (segment.done)
            continue;
        if (!Reached(segment.start))
            return;
        const bool complete = Reached(segment.start + segment.seconds);
        const double progress = complete ? 1.0 : (position_ - segment.start) / segment.seconds;
        if (segment.animate)
            segment.animate(static_cast<float>(progress));
        segment.done = complete;
    }
}

}  // namespace velmor
