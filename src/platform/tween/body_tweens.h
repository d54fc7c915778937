#pragma once

#include <memory>

#include "platform/engine/rigid_body.h"
#include "platform/engine/vector3.h"
#include "platform/tween/rotate_mode.h"
#include "platform/tween/tween.h"

namespace velmor {

// Tweens that move and turn a rigid body. Each ends with the body.
class BodyTweens {
  public:
    using Handle = std::shared_ptr<Tween>;

    static Handle MoveTo(RigidBody* target, Vector3 end, float duration, bool snapping);
    static Handle MoveXTo(RigidBody* target, float end, float duration, bool snapping);
    static Handle MoveYTo(RigidBody* target, float end, float duration, bool snapping);
    static Handle MoveZTo(RigidBody* target, float end, float duration, bool snapping);
    static Handle RotateTo(RigidBody* target, Vector3 angles, float duration, RotateMode mode);
};

}  // namespace velmor
