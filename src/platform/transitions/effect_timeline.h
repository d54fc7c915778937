#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace velmor {

// The course of a transition effect in time: steps that animate one after another,
// and the point from which the screen is fully hidden. A negative or not-a-number
// time counts as 0.
class EffectTimeline {
  public:
    using Animate = std::function<void(float progress)>;

    // A step of `seconds` in which animate sees its progress go from 0 to 1; it sees 1
    // once at the end of the step however the frames fall.
    EffectTimeline& Step(double seconds, Animate animate);
    // A step in which nothing changes.
    EffectTimeline& Hold(double seconds);
    // The screen is fully obscured from this point on. Without this mark it counts as
    // obscured at the end.
    EffectTimeline& Obscured();

    double duration() const { return end_; }
    double position() const { return position_; }

    struct Marks {
        bool obscured = false;
        bool finished = false;
    };
    // Moves the play head on by seconds and animates the steps it reached; reports the
    // marks passed in this move (each only once over the timeline's life). A move that
    // passes the obscured point stops on it and the rest of it is added to the next.
    Marks Advance(double seconds);

  private:
    struct Segment {
        double start;
        double seconds;
        Animate animate;
        bool done = false;
    };
    void AnimateReached();
    bool Reached(double time) const;

    std::vector<Segment> segments_;
    std::optional<double> obscuredAt_;
    double end_ = 0;
    double position_ = 0;
    double carried_ = 0;
    bool obscuredPassed_ = false;
    bool finishedPassed_ = false;
};

}  // namespace velmor
