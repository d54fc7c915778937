/*
 * Turns frame steps into a count of clip ends, worked out from the total play time, which is not
 * wrapped when a clip repeats.
 */
#include "platform/animation/clip_player.h"

#include <cmath>
#include <stdexcept>

namespace velmor {

namespace {

// Frame times add up in floating point: 30 frames of 1/30 s must reach a 1 s end.
constexpr double kTolerance = 1e-6;

}  // namespace

ClipPlayer::ClipPlayer(std::shared_ptr<AnimationClip> clip) : clip_(std::move(clip)) {
    if (!clip_)
        throw std::invalid_argument("a clip player needs a clip");
}

int ClipPlayer::Advance(double seconds) {
    // The negated test turns NaN away along with zero and negative steps.
    if (finished_ || !(seconds > 0))
        return 0;
    time_ += seconds;
    const double length = clip_->length();
    if (!(length > 0)) {
        finished_ = true;
        endsReached_ = 1;
        return 1;
    }
    // With a length of 0.5 and a total time of 1.2 this is 2; if 1 end was counted before, the
    // step returns 1.
    const auto reached = static_cast<long long>(std::floor((time_ + kTolerance) / length));
    if (clip_->wrap == ClipWrap::Once && reached >= 1) {
        finished_ = true;
        // Drops the overshoot, so normalizedTime() gives exactly 1 once the clip is finished.
        time_ = length;
        endsReached_ = 1;
        return 1;
    }
    const auto ends = static_cast<int>(reached - endsReached_);
    endsReached_ = reached;
    return ends;
}

double ClipPlayer::normalizedTime() const {
    const double length = clip_->length();
    if (!(length > 0))
        return finished_ ? 1 : 0;
    return time_ / length;
}

}  // namespace velmor
