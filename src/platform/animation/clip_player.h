#pragma once

#include <memory>

#include "platform/animation/animation_clip.h"

namespace velmor {

// One clip as it plays: its play time and the times it has reached its end. A clip that
// plays once ends once and is then finished; a looping or ping-pong clip ends at every
// multiple of its length. A clip of no length ends at its first step.
class ClipPlayer {
  public:
    explicit ClipPlayer(std::shared_ptr<AnimationClip> clip);

    // Moves on by `seconds`; returns how many times the clip reached its end meanwhile.
    int Advance(double seconds);

    const AnimationClip& clip() const { return *clip_; }
    const std::shared_ptr<AnimationClip>& clipPtr() const { return clip_; }
    double time() const { return time_; }
    // Play time in lengths of the clip (1 at the end of the first pass).
    double normalizedTime() const;
    bool finished() const { return finished_; }

  private:
    std::shared_ptr<AnimationClip> clip_;
    double time_ = 0;
    long long endsReached_ = 0;
    bool finished_ = false;
};

}  // namespace velmor
