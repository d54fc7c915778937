/*
 * Moves and turns a rigid body by tweening properties that read its current pose and write through
 * MovePosition and MoveRotation. The moves share PositionOf, either whole or narrowed to one axis,
 * while RotateTo builds its own quaternion property. The lambdas capture the raw body pointer, so
 * the tween target is what ties their use to the body's life.
 */
#include "platform/tween/body_tweens.h"

#include "platform/tween/rotation_tween.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/value_tween.h"

namespace velmor {

namespace {

using Handle = BodyTweens::Handle;

TweenProperty<Vector3> PositionOf(RigidBody* b) {
    return {[b] { return b->position(); }, [b](Vector3 v) { b->MovePosition(v); }};
}

// The member pointer selects the component to tween: &Vector3::y gives a float tween of y alone,
// built on the same position property as MoveTo.
Handle AxisTo(RigidBody* b, float Vector3::*axis, float end, float duration, bool snapping) {
    return StartTween<ValueTween<float>>(TweenTarget(b), duration, AxisOf(PositionOf(b), axis), end,
                                         snapping);
}

}  // namespace

Handle BodyTweens::MoveTo(RigidBody* b, Vector3 end, float duration, bool snapping) {
    return StartTween<ValueTween<Vector3>>(TweenTarget(b), duration, PositionOf(b), end, snapping);
}
Handle BodyTweens::MoveXTo(RigidBody* b, float end, float duration, bool snapping) {
    return AxisTo(b, &Vector3::x, end, duration, snapping);
}
Handle BodyTweens::MoveYTo(RigidBody* b, float end, float duration, bool snapping) {
    return AxisTo(b, &Vector3::y, end, duration, snapping);
}
Handle BodyTweens::MoveZTo(RigidBody* b, float end, float duration, bool snapping) {
    return AxisTo(b, &Vector3::z, end, duration, snapping);
}

// The goal is given as angles but the property holds a quaternion, so RotationTween, which also
// takes the mode, does the conversion.
Handle BodyTweens::RotateTo(RigidBody* b, Vector3 angles, float duration, RotateMode mode) {
    TweenProperty<Quaternion> rotation{[b] { return b->rotation(); },
                                       [b](Quaternion q) { b->MoveRotation(q); }};
    return StartTween<RotationTween>(TweenTarget(b), duration, std::move(rotation), angles, mode);
}

}  // namespace velmor
