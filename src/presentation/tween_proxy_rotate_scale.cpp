/*
 * Forwards rotation and scale requests to the platform tween functions and joins a script callback
 * to the result. Each method takes the same path: the platform call makes the tween from the
 * arguments unchanged, then SetCompleteCall takes that tween and the callback and yields the
 * returned Handle. The methods keep no state of their own between calls. Where a name is
 * overloaded, the type of the target or value decides which platform function runs.
 */
#include "platform/tween/body_tweens.h"
#include "platform/tween/transform_tweens.h"
#include "presentation/tween_proxy.h"

namespace velmor {

using Handle = TweenProxy::Handle;

// The callback arrives by value and is moved on, so it must not be used here after the call.
// Making the tween does not read it, so the unspecified evaluation order of the two arguments does
// not matter.
Handle TweenProxy::DOBlendableLocalRotateBy(Transform* target, Vector3 byValue, float duration,
                                            RotateMode mode, LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::BlendableLocalRotateBy(target, byValue, duration, mode),
                           std::move(onComplate));
}

Handle TweenProxy::DOBlendableRotateBy(Transform* target, Vector3 byValue, float duration,
                                       RotateMode mode, LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::BlendableRotateBy(target, byValue, duration, mode),
                           std::move(onComplate));
}

Handle TweenProxy::DOBlendableScaleBy(Transform* target, Vector3 byValue, float duration,
                                      LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::BlendableScaleBy(target, byValue, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DOLocalRotate(Transform* target, Vector3 endValue, float duration,
                                 RotateMode mode, LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::LocalRotateTo(target, endValue, duration, mode),
                           std::move(onComplate));
}

// No RotateMode is taken here; the Quaternion value without a mode selects a different
// LocalRotateTo overload from the one DOLocalRotate reaches.
Handle TweenProxy::DOLocalRotateQuaternion(Transform* target, Quaternion endValue, float duration,
                                           LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::LocalRotateTo(target, endValue, duration),
                           std::move(onComplate));
}

// Only the target type separates this overload from the Transform one, and it also switches to
// BodyTweens. A literal nullptr matches both pointer types, so such a call would be ambiguous.
Handle TweenProxy::DORotate(RigidBody* target, Vector3 endValue, float duration, RotateMode mode,
                            LuaFunction onComplate) {
    return SetCompleteCall(BodyTweens::RotateTo(target, endValue, duration, mode),
                           std::move(onComplate));
}

Handle TweenProxy::DORotate(Transform* target, Vector3 endValue, float duration, RotateMode mode,
                            LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::RotateTo(target, endValue, duration, mode),
                           std::move(onComplate));
}

Handle TweenProxy::DORotateQuaternion(Transform* target, Quaternion endValue, float duration,
                                      LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::RotateTo(target, endValue, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DOScale(Transform* target, Vector3 endValue, float duration,
                           LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::ScaleTo(target, endValue, duration),
                           std::move(onComplate));
}

// The number stays a float and selects the matching ScaleTo overload; it is not spread into a
// Vector3 here.
Handle TweenProxy::DOScale(Transform* target, float endValue, float duration,
                           LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::ScaleTo(target, endValue, duration),
                           std::move(onComplate));
}

// The X, Y and Z versions have identical parameter lists, so pairing one with another axis's
// platform function would still compile.
Handle TweenProxy::DOScaleX(Transform* target, float endValue, float duration,
                            LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::ScaleXTo(target, endValue, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DOScaleY(Transform* target, float endValue, float duration,
                            LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::ScaleYTo(target, endValue, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DOScaleZ(Transform* target, float endValue, float duration,
                            LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::ScaleZTo(target, endValue, duration),
                           std::move(onComplate));
}

}  // namespace velmor
