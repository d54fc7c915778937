/*
 * Starts the tweens of a transform by pairing a property from TransformProperties with the tween
 * class that fits. ValueTween goes to an end value, RotationTween reads Euler angles by mode, the
 * Blend classes add an amount, and PathTween plays a shake or punch path computed before the tween
 * is made. Each function passes the owning scene object as target and hands its arguments to
 * StartTween directly or through a helper or overload. The choice of world or local property
 * decides the space in which the end value or amount is read.
 */
#include "platform/tween/transform_tweens.h"

#include "platform/engine/scene_object.h"
#include "platform/tween/blend_tween.h"
#include "platform/tween/path_tween.h"
#include "platform/tween/rotation_tween.h"
#include "platform/tween/transform_properties.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/value_tween.h"

namespace velmor {

namespace {

using P = TransformProperties;
using Handle = TransformTweens::Handle;

// A transform lives inside its scene object, so the object is the tween's target.
std::weak_ptr<const Object> OwnerOf(Transform* t) {
    // The null test keeps a null transform from being dereferenced here; the property pairs only
    // capture the pointer.
    return TweenTarget(t ? &t->sceneObject() : nullptr);
}

Vector3 Uniform(float value) {
    return {value, value, value};
}

Handle Vector3To(Transform* t, TweenProperty<Vector3> property, Vector3 end, float duration,
                 bool snapping) {
    return StartTween<ValueTween<Vector3>>(OwnerOf(t), duration, std::move(property), end,
                                           snapping);
}

// The pointer to member picks the axis, so one helper serves x, y and z of position, local
// position and scale, and the tween itself handles a single float.
Handle AxisTo(Transform* t, TweenProperty<Vector3> property, float Vector3::*axis, float end,
              float duration, bool snapping) {
    return StartTween<ValueTween<float>>(OwnerOf(t), duration, AxisOf(std::move(property), axis),
                                         end, snapping);
}

}  // namespace

Handle TransformTweens::MoveTo(Transform* t, Vector3 end, float duration, bool snapping) {
    return Vector3To(t, P::Position(t), end, duration, snapping);
}
Handle TransformTweens::MoveXTo(Transform* t, float end, float duration, bool snapping) {
    return AxisTo(t, P::Position(t), &Vector3::x, end, duration, snapping);
}
Handle TransformTweens::MoveYTo(Transform* t, float end, float duration, bool snapping) {
    return AxisTo(t, P::Position(t), &Vector3::y, end, duration, snapping);
}
Handle TransformTweens::MoveZTo(Transform* t, float end, float duration, bool snapping) {
    return AxisTo(t, P::Position(t), &Vector3::z, end, duration, snapping);
}
// The local forms write localPosition, so the end is measured in the parent's space and the object
// still follows its parent.
Handle TransformTweens::LocalMoveTo(Transform* t, Vector3 end, float duration, bool snapping) {
    return Vector3To(t, P::LocalPosition(t), end, duration, snapping);
}
Handle TransformTweens::LocalMoveXTo(Transform* t, float end, float duration, bool snapping) {
    return AxisTo(t, P::LocalPosition(t), &Vector3::x, end, duration, snapping);
}
Handle TransformTweens::LocalMoveYTo(Transform* t, float end, float duration, bool snapping) {
    return AxisTo(t, P::LocalPosition(t), &Vector3::y, end, duration, snapping);
}
Handle TransformTweens::LocalMoveZTo(Transform* t, float end, float duration, bool snapping) {
    return AxisTo(t, P::LocalPosition(t), &Vector3::z, end, duration, snapping);
}

// The mode decides whether the angles are an end or an amount: from a yaw of 30, {0, 90, 0} ends
// at 90 with ShortestPath or FullTurns, but at 120 with AddLocalAxes.
Handle TransformTweens::RotateTo(Transform* t, Vector3 angles, float duration, RotateMode mode) {
    return StartTween<RotationTween>(OwnerOf(t), duration, P::Rotation(t), angles, mode);
}
// Here AddWorldAxes turns about the parent's axes, because the added turn is multiplied in front
// of the local rotation.
Handle TransformTweens::LocalRotateTo(Transform* t, Vector3 angles, float duration,
                                      RotateMode mode) {
    return StartTween<RotationTween>(OwnerOf(t), duration, P::LocalRotation(t), angles, mode);
}
// A quaternion holds no count of turns and needs no mode, so a plain value tween does.
Handle TransformTweens::RotateTo(Transform* t, Quaternion end, float duration) {
    return StartTween<ValueTween<Quaternion>>(OwnerOf(t), duration, P::Rotation(t), end);
}
Handle TransformTweens::LocalRotateTo(Transform* t, Quaternion end, float duration) {
    return StartTween<ValueTween<Quaternion>>(OwnerOf(t), duration, P::LocalRotation(t), end);
}

Handle TransformTweens::ScaleTo(Transform* t, Vector3 end, float duration) {
    // Snapping stays off: a scale going from 0 to 1 in whole numbers would jump instead of
    // growing.
    return Vector3To(t, P::LocalScale(t), end, duration, false);
}
// The single number becomes the end of all three axes, so an uneven scale is evened out: {1, 2, 3}
// to 2 ends at {2, 2, 2}.
Handle TransformTweens::ScaleTo(Transform* t, float end, float duration) {
    return Vector3To(t, P::LocalScale(t), Uniform(end), duration, false);
}
Handle TransformTweens::ScaleXTo(Transform* t, float end, float duration) {
    return AxisTo(t, P::LocalScale(t), &Vector3::x, end, duration, false);
}
Handle TransformTweens::ScaleYTo(Transform* t, float end, float duration) {
    return AxisTo(t, P::LocalScale(t), &Vector3::y, end, duration, false);
}
Handle TransformTweens::ScaleZTo(Transform* t, float end, float duration) {
    return AxisTo(t, P::LocalScale(t), &Vector3::z, end, duration, false);
}

// Takes an amount, not an end: two of these running together, by 3 and by 2 on x, move the object
// by 5.
Handle TransformTweens::BlendableMoveBy(Transform* t, Vector3 by, float duration, bool snapping) {
    return StartTween<BlendTween<Vector3>>(OwnerOf(t), duration, P::Position(t), by, snapping);
}
Handle TransformTweens::BlendableLocalMoveBy(Transform* t, Vector3 by, float duration,
                                             bool snapping) {
    return StartTween<BlendTween<Vector3>>(OwnerOf(t), duration, P::LocalPosition(t), by, snapping);
}
Handle TransformTweens::BlendableRotateBy(Transform* t, Vector3 angles, float duration,
                                          RotateMode mode) {
    // Only AddLocalAxes is told apart; the other three modes all give a turn by the angles about
    // the outer axes, so here ShortestPath does not mean an end rotation.
    return StartTween<BlendRotationTween>(OwnerOf(t), duration, P::Rotation(t), angles,
                                          mode == RotateMode::AddLocalAxes);
}
Handle TransformTweens::BlendableLocalRotateBy(Transform* t, Vector3 angles, float duration,
                                               RotateMode mode) {
    return StartTween<BlendRotationTween>(OwnerOf(t), duration, P::LocalRotation(t), angles,
                                          mode == RotateMode::AddLocalAxes);
}
// The amount is added, not multiplied: by {1, 1, 1} takes a scale of 2 to 3.
Handle TransformTweens::BlendableScaleBy(Transform* t, Vector3 by, float duration) {
    return StartTween<BlendTween<Vector3>>(OwnerOf(t), duration, P::LocalScale(t), by);
}

Handle TransformTweens::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato,
                                      float randomness, bool snapping, bool fadeOut) {
    // The path is drawn during this call, not when the tween begins, so the order of such calls
    // decides which random numbers each shake gets, and every loop replays the same swings.
    // Strength {1, 0, 0}, vibrato 4, randomness 0 and fadeOut give x offsets of 1, -0.75, 0.5,
    // -0.25 and 0, or their mirror image, each reached in a fifth of the duration.
    return StartTween<PathTween<Vector3>>(OwnerOf(t), duration, P::LocalPosition(t),
                                          ShakePath(strength, vibrato, randomness, fadeOut),
                                          snapping);
}
Handle TransformTweens::ShakePosition(Transform* t, float duration, float strength, int vibrato,
                                      float randomness, bool snapping, bool fadeOut) {
    return ShakePosition(t, duration, Uniform(strength), vibrato, randomness, snapping, fadeOut);
}
Handle TransformTweens::ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato,
                                      float randomness, bool fadeOut) {
    // The offsets are Euler angles put on the rotation read at the start, so strength {0, 0, 10}
    // rocks about the object's own z axis by at most 10 degrees either way.
    return StartTween<PathTween<Quaternion>>(OwnerOf(t), duration, P::LocalRotation(t),
                                             ShakePath(strength, vibrato, randomness, fadeOut));
}
Handle TransformTweens::ShakeRotation(Transform* t, float duration, float strength, int vibrato,
                                      float randomness, bool fadeOut) {
    return ShakeRotation(t, duration, Uniform(strength), vibrato, randomness, fadeOut);
}
Handle TransformTweens::ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato,
                                   float randomness, bool fadeOut) {
    // The offsets are added to the scale: strength 0.5 on a scale of 1 stays between 0.5 and 1.5,
    // while a strength above the scale itself can take it below zero.
    return StartTween<PathTween<Vector3>>(OwnerOf(t), duration, P::LocalScale(t),
                                          ShakePath(strength, vibrato, randomness, fadeOut));
}
Handle TransformTweens::ShakeScale(Transform* t, float duration, float strength, int vibrato,
                                   float randomness, bool fadeOut) {
    return ShakeScale(t, duration, Uniform(strength), vibrato, randomness, fadeOut);
}

Handle TransformTweens::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato,
                                      float elasticity, bool snapping) {
    // No random numbers are used, so equal arguments give equal punches. Punch {0, 2, 0} with
    // vibrato 2 and elasticity 1 passes y offsets of 2, -1 and 0, each in a third of the duration.
    return StartTween<PathTween<Vector3>>(OwnerOf(t), duration, P::LocalPosition(t),
                                          PunchPath(punch, vibrato, elasticity), snapping);
}
Handle TransformTweens::PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato,
                                      float elasticity) {
    return StartTween<PathTween<Quaternion>>(OwnerOf(t), duration, P::LocalRotation(t),
                                             PunchPath(punch, vibrato, elasticity));
}
Handle TransformTweens::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato,
                                   float elasticity) {
    // With elasticity 0 the backward swings stop at the starting scale, so a positive punch never
    // shrinks the object below it.
    return StartTween<PathTween<Vector3>>(OwnerOf(t), duration, P::LocalScale(t),
                                          PunchPath(punch, vibrato, elasticity));
}

}  // namespace velmor
