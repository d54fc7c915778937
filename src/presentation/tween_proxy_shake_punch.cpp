/*
 * Forwards punch and shake requests for transforms and cameras to the platform tween functions,
 * with a script callback to go with each. The settings pass through without range checks or
 * changes, and SetCompleteCall then combines the new tween with the moved callback into the
 * returned Handle. Overload resolution does the routing: a Camera target leads to CameraTweens, a
 * Transform to TransformTweens, and the strength may be one float or a Vector3.
 */
#include "platform/tween/camera_tweens.h"
#include "platform/tween/transform_tweens.h"
#include "presentation/tween_proxy.h"

namespace velmor {

using Handle = TweenProxy::Handle;

// Punches take the vector before the duration, while the shakes below take the duration before the
// strength. Keep each order in step with its platform function. Of the three punches, only this
// one has a snapping flag.
Handle TweenProxy::DOPunchPosition(Transform* target, Vector3 punch, float duration, int vibrato,
                                   float elasticity, bool snapping, LuaFunction onComplate) {
    return SetCompleteCall(
        TransformTweens::PunchPosition(target, punch, duration, vibrato, elasticity, snapping),
        std::move(onComplate));
}

Handle TweenProxy::DOPunchRotation(Transform* target, Vector3 punch, float duration, int vibrato,
                                   float elasticity, LuaFunction onComplate) {
    return SetCompleteCall(
        TransformTweens::PunchRotation(target, punch, duration, vibrato, elasticity),
        std::move(onComplate));
}

Handle TweenProxy::DOPunchScale(Transform* target, Vector3 punch, float duration, int vibrato,
                                float elasticity, LuaFunction onComplate) {
    return SetCompleteCall(
        TransformTweens::PunchScale(target, punch, duration, vibrato, elasticity),
        std::move(onComplate));
}

// The two flags sit side by side as snapping, then fadeOut. Both are bool, so swapping them in the
// forwarded call would compile and silently exchange their effects.
Handle TweenProxy::DOShakePosition(Transform* target, float duration, Vector3 strength, int vibrato,
                                   float randomness, bool snapping, bool fadeOut,
                                   LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::ShakePosition(target, duration, strength, vibrato,
                                                          randomness, snapping, fadeOut),
                           std::move(onComplate));
}

// Duration and strength are both floats here, so the compiler cannot catch them being swapped:
// 0.5, 3 means a duration of 0.5 and a strength of 3, not the reverse. The Vector3 overload does
// not have two neighbouring floats there.
Handle TweenProxy::DOShakePosition(Transform* target, float duration, float strength, int vibrato,
                                   float randomness, bool snapping, bool fadeOut,
                                   LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::ShakePosition(target, duration, strength, vibrato,
                                                          randomness, snapping, fadeOut),
                           std::move(onComplate));
}

// The camera overloads take no snapping flag, so the bool after randomness is fadeOut; in the
// Transform overloads that place belongs to snapping.
Handle TweenProxy::DOShakePosition(Camera* target, float duration, float strength, int vibrato,
                                   float randomness, bool fadeOut, LuaFunction onComplate) {
    return SetCompleteCall(
        CameraTweens::ShakePosition(target, duration, strength, vibrato, randomness, fadeOut),
        std::move(onComplate));
}

Handle TweenProxy::DOShakePosition(Camera* target, float duration, Vector3 strength, int vibrato,
                                   float randomness, bool fadeOut, LuaFunction onComplate) {
    return SetCompleteCall(
        CameraTweens::ShakePosition(target, duration, strength, vibrato, randomness, fadeOut),
        std::move(onComplate));
}

Handle TweenProxy::DOShakeRotation(Transform* target, float duration, Vector3 strength, int vibrato,
                                   float randomness, bool fadeOut, LuaFunction onComplate) {
    return SetCompleteCall(
        TransformTweens::ShakeRotation(target, duration, strength, vibrato, randomness, fadeOut),
        std::move(onComplate));
}

Handle TweenProxy::DOShakeRotation(Transform* target, float duration, float strength, int vibrato,
                                   float randomness, bool fadeOut, LuaFunction onComplate) {
    return SetCompleteCall(
        TransformTweens::ShakeRotation(target, duration, strength, vibrato, randomness, fadeOut),
        std::move(onComplate));
}

// Apart from the target, this signature equals the Transform overload with a float strength, so
// the pointer's static type alone chooses between CameraTweens and TransformTweens.
Handle TweenProxy::DOShakeRotation(Camera* target, float duration, float strength, int vibrato,
                                   float randomness, bool fadeOut, LuaFunction onComplate) {
    return SetCompleteCall(
        CameraTweens::ShakeRotation(target, duration, strength, vibrato, randomness, fadeOut),
        std::move(onComplate));
}

Handle TweenProxy::DOShakeRotation(Camera* target, float duration, Vector3 strength, int vibrato,
                                   float randomness, bool fadeOut, LuaFunction onComplate) {
    return SetCompleteCall(
        CameraTweens::ShakeRotation(target, duration, strength, vibrato, randomness, fadeOut),
        std::move(onComplate));
}

// Scale shakes exist here for Transform targets only, again with either one float or a Vector3 as
// strength. The choice between the two is left to the platform overloads, so both bodies read the
// same.
Handle TweenProxy::DOShakeScale(Transform* target, float duration, float strength, int vibrato,
                                float randomness, bool fadeOut, LuaFunction onComplate) {
    return SetCompleteCall(
        TransformTweens::ShakeScale(target, duration, strength, vibrato, randomness, fadeOut),
        std::move(onComplate));
}

Handle TweenProxy::DOShakeScale(Transform* target, float duration, Vector3 strength, int vibrato,
                                float randomness, bool fadeOut, LuaFunction onComplate) {
    return SetCompleteCall(
        TransformTweens::ShakeScale(target, duration, strength, vibrato, randomness, fadeOut),
        std::move(onComplate));
}

}  // namespace velmor
