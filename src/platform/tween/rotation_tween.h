#pragma once

#include <memory>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "platform/tween/rotate_mode.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_property.h"

namespace velmor {

// Turns a rotation to (or, in the adding modes, by) Euler angles in degrees.
class RotationTween : public Tween {
  public:
    RotationTween(std::weak_ptr<const Object> target, float duration,
                  TweenProperty<Quaternion> rotation, Vector3 angles, RotateMode mode);

  protected:
    void Begin() override;
    void Render(float progress, int increments) override;

  private:
    TweenProperty<Quaternion> rotation_;
    Vector3 angles_;
    RotateMode mode_;
    Quaternion start_;
    Vector3 startAngles_;
    Quaternion end_;
};

// The blendable form: turns by Euler angles, applying each frame only the turn
// since the frame before, about the object's own axes or those of its parent space.
class BlendRotationTween : public Tween {
  public:
    BlendRotationTween(std::weak_ptr<const Object> target, float duration,
                       TweenProperty<Quaternion> rotation, Vector3 angles, bool localAxes);

  protected:
    void Begin() override { applied_ = Quaternion::identity(); }
    void Render(float progress, int increments) override;

  private:
    TweenProperty<Quaternion> rotation_;
    Vector3 angles_;
    bool localAxes_;
    Quaternion applied_;
};

}  // namespace velmor
