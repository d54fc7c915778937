/*
 * Starts tweens on a camera's lens, clip distances, background colour and viewport. Every starter
 * here takes the same path: a CameraTweens factory builds the tween from the target, the end value
 * and the duration, then SetCompleteCall gets that tween and the script's callback, and its result
 * goes back as the Handle.
 */
#include "platform/tween/camera_tweens.h"
#include "presentation/tween_proxy.h"

namespace velmor {

using Handle = TweenProxy::Handle;

Handle TweenProxy::DOAspect(Camera* target, float endValue, float duration,
                            LuaFunction onComplate) {
    // onComplate is moved because this is its last use. C++ leaves open which argument is
    // evaluated first, which makes no difference here, since the factory call does not read
    // onComplate.
    return SetCompleteCall(CameraTweens::AspectTo(target, endValue, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DOColor(Camera* target, Color endValue, float duration, LuaFunction onComplate) {
    return SetCompleteCall(CameraTweens::ColorTo(target, endValue, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DOFarClipPlane(Camera* target, float endValue, float duration,
                                  LuaFunction onComplate) {
    return SetCompleteCall(CameraTweens::FarClipPlaneTo(target, endValue, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DOFieldOfView(Camera* target, float endValue, float duration,
                                 LuaFunction onComplate) {
    return SetCompleteCall(CameraTweens::FieldOfViewTo(target, endValue, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DONearClipPlane(Camera* target, float endValue, float duration,
                                   LuaFunction onComplate) {
    return SetCompleteCall(CameraTweens::NearClipPlaneTo(target, endValue, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DOOrthoSize(Camera* target, float endValue, float duration,
                               LuaFunction onComplate) {
    return SetCompleteCall(CameraTweens::OrthoSizeTo(target, endValue, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DOPixelRect(Camera* target, Rect endValue, float duration,
                               LuaFunction onComplate) {
    return SetCompleteCall(CameraTweens::PixelRectTo(target, endValue, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DORect(Camera* target, Rect endValue, float duration, LuaFunction onComplate) {
    return SetCompleteCall(CameraTweens::RectTo(target, endValue, duration), std::move(onComplate));
}

}  // namespace velmor
