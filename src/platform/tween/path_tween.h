#pragma once

#include <memory>
#include <vector>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_property.h"

namespace velmor {

// The offsets a shake passes through, one per swing, in equal parts of its time,
// and back to zero. Each swing turns back from the last one, by up to `randomness`
// degrees off; it is as strong as `strength` on each axis (an axis of strength 0
// stays still), dying out towards the end with `fadeOut`. Directions come from the
// engine's random numbers, so a seeded generator repeats a shake.
std::vector<Vector3> ShakePath(Vector3 strength, int vibrato, float randomness, bool fadeOut);
// The offsets of a punch: out to `punch`, back past zero by `elasticity` (0..1) of
// the way, out again, each swing weaker, and back to zero.
std::vector<Vector3> PunchPath(Vector3 punch, int vibrato, float elasticity);
// The offset at progress 0..1 along a path that starts at zero.
Vector3 PathOffset(const std::vector<Vector3>& path, float progress);

// Moves a property through a path of offsets from its value when the tween
// begins, and back to that value at the end. V is Vector3 (positions and scales:
// the offset is added, then snapped if asked) or Quaternion (rotations: turned by
// the offset as Euler angles about the object's own axes).
template <class V>
class PathTween : public Tween {
  public:
    PathTween(std::weak_ptr<const Object> target, float duration, TweenProperty<V> property,
              std::vector<Vector3> path, bool snapping = false);

  protected:
    void Begin() override { base_ = property_.get(); }
    void Render(float progress, int increments) override;

  private:
    TweenProperty<V> property_;
    std::vector<Vector3> path_;
    bool snapping_;
    V base_{};
};

extern template class PathTween<Vector3>;
extern template class PathTween<Quaternion>;

}  // namespace velmor
