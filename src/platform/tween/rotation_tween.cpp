/*
 * Turns a rotation by Euler angles in two ways. RotationTween works out each frame from the
 * rotation read in Begin, so it owns the property while it runs; BlendRotationTween swaps last
 * frame's turn for the new one on whatever the property holds now, so changes made by others stay.
 */
#include "platform/tween/rotation_tween.h"

#include <utility>

#include "platform/tween/tween_values.h"

namespace velmor {

using tween_values::Mix;

RotationTween::RotationTween(std::weak_ptr<const Object> target, float duration,
                             TweenProperty<Quaternion> rotation, Vector3 angles, RotateMode mode)
    : Tween(std::move(target), duration),
      rotation_(std::move(rotation)),
      angles_(angles),
      mode_(mode) {}

void RotationTween::Begin() {
    start_ = rotation_.get();
    startAngles_ = start_.eulerAngles();
    end_ = Quaternion::Euler(angles_);
}

void RotationTween::Render(float progress, int increments) {
    // Completed increments count as whole passes: 2 increments at progress 0.25 give 2.25 times
    // the way.
    float t = static_cast<float>(increments) + progress;
    switch (mode_) {
        case RotateMode::ShortestPath:
            rotation_.set(Mix(start_, end_, t));
            return;
        case RotateMode::FullTurns:
            // Mixing angles, not quaternions, keeps full turns: halfway from 0 to 720 is 360,
            // which a quaternion cannot tell from no turn.
            rotation_.set(Quaternion::Euler(Mix(startAngles_, angles_, t)));
            return;
        case RotateMode::AddWorldAxes:
            rotation_.set(Quaternion::Euler(angles_ * t) * start_);
            return;
        case RotateMode::AddLocalAxes:
            rotation_.set(start_ * Quaternion::Euler(angles_ * t));
            return;
    }
}

BlendRotationTween::BlendRotationTween(std::weak_ptr<const Object> target, float duration,
                                       TweenProperty<Quaternion> rotation, Vector3 angles,
                                       bool localAxes)
    : Tween(std::move(target), duration),
      rotation_(std::move(rotation)),
      angles_(angles),
      localAxes_(localAxes) {}

void BlendRotationTween::Render(float progress, int increments) {
    Quaternion turned = Quaternion::Euler(angles_ * (static_cast<float>(increments) + progress));
    Quaternion undo = Quaternion::Inverse(applied_);
    // The undo must sit on the side where the last turn was multiplied in, right for own axes and
    // left for parent axes, to cancel it.
    rotation_.set(localAxes_ ? rotation_.get() * undo * turned : turned * undo * rotation_.get());
    applied_ = turned;
}

}  // namespace velmor
