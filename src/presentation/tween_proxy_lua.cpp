#include "presentation/tween_proxy_lua.h"

#include "platform/lua/lua_bindings.h"
#include "presentation/tween_proxy.h"

namespace velmor {

namespace {

using Handle = TweenProxy::Handle;
using F = LuaFunction;
using Mode = RotateMode;
using S = const std::string&;

// Picks one overload of a starter by its parameter types.
template <class... A>
constexpr auto Starter(Handle (*starter)(A...)) {
    return starter;
}

// The declarations' defaults, for the trailing arguments that a script leaves out.
constexpr bool kSnapping = TweenProxy::kSnapping;
constexpr Mode kMode = TweenProxy::kMode;
constexpr int kVibrato = TweenProxy::kVibrato;
constexpr float kElasticity = TweenProxy::kElasticity;
constexpr float kRandomness = TweenProxy::kRandomness;
constexpr bool kFadeOut = TweenProxy::kFadeOut;
constexpr float kShakeStrength = TweenProxy::kShakeStrength;
constexpr float kCameraShakeStrength = TweenProxy::kCameraShakeStrength;
constexpr float kRotationShakeStrength = TweenProxy::kRotationShakeStrength;

void RegisterMoves(ClassBuilder<TweenProxy>& c) {
    c.StaticMethod("DoMove", &TweenProxy::DoMove, Defaults(F()))
        .StaticMethod("DOBlendableLocalMoveBy", &TweenProxy::DOBlendableLocalMoveBy,
                      Defaults(kSnapping, F()))
        .StaticMethod("DOBlendableMoveBy", &TweenProxy::DOBlendableMoveBy, Defaults(kSnapping, F()))
        .StaticMethod("DOLocalMove", &TweenProxy::DOLocalMove, Defaults(kSnapping, F()))
        .StaticMethod("DOLocalMoveX", &TweenProxy::DOLocalMoveX, Defaults(kSnapping, F()))
        .StaticMethod("DOLocalMoveY", &TweenProxy::DOLocalMoveY, Defaults(kSnapping, F()))
        .StaticMethod("DOLocalMoveZ", &TweenProxy::DOLocalMoveZ, Defaults(kSnapping, F()))
        .StaticMethod("DOMove", Starter<Transform*, Vector3, float, bool, F>(&TweenProxy::DOMove),
                      Defaults(kSnapping, F()))
        .StaticMethod("DOMove", Starter<RigidBody*, Vector3, float, bool, F>(&TweenProxy::DOMove),
                      Defaults(kSnapping, F()))
        .StaticMethod("DOMoveX", Starter<RigidBody*, float, float, bool, F>(&TweenProxy::DOMoveX),
                      Defaults(kSnapping, F()))
        .StaticMethod("DOMoveX", Starter<Transform*, float, float, bool, F>(&TweenProxy::DOMoveX),
                      Defaults(kSnapping, F()))
        .StaticMethod("DOMoveY", Starter<RigidBody*, float, float, bool, F>(&TweenProxy::DOMoveY),
                      Defaults(kSnapping, F()))
        .StaticMethod("DOMoveY", Starter<Transform*, float, float, bool, F>(&TweenProxy::DOMoveY),
                      Defaults(kSnapping, F()))
        .StaticMethod("DOMoveZ", Starter<RigidBody*, float, float, bool, F>(&TweenProxy::DOMoveZ),
                      Defaults(kSnapping, F()))
        .StaticMethod("DOMoveZ", Starter<Transform*, float, float, bool, F>(&TweenProxy::DOMoveZ),
                      Defaults(kSnapping, F()));
}

void RegisterRotationsAndScales(ClassBuilder<TweenProxy>& c) {
    c.StaticMethod("DOBlendableLocalRotateBy", &TweenProxy::DOBlendableLocalRotateBy,
                   Defaults(kMode, F()))
        .StaticMethod("DOBlendableRotateBy", &TweenProxy::DOBlendableRotateBy, Defaults(kMode, F()))
        .StaticMethod("DOBlendableScaleBy", &TweenProxy::DOBlendableScaleBy, Defaults(F()))
        .StaticMethod("DOLocalRotate", &TweenProxy::DOLocalRotate, Defaults(kMode, F()))
        .StaticMethod("DOLocalRotateQuaternion", &TweenProxy::DOLocalRotateQuaternion,
                      Defaults(F()))
        .StaticMethod("DORotate",
                      Starter<RigidBody*, Vector3, float, Mode, F>(&TweenProxy::DORotate),
                      Defaults(kMode, F()))
        .StaticMethod("DORotate",
                      Starter<Transform*, Vector3, float, Mode, F>(&TweenProxy::DORotate),
                      Defaults(kMode, F()))
        .StaticMethod("DORotateQuaternion", &TweenProxy::DORotateQuaternion, Defaults(F()))
        .StaticMethod("DOScale", Starter<Transform*, Vector3, float, F>(&TweenProxy::DOScale),
                      Defaults(F()))
        .StaticMethod("DOScale", Starter<Transform*, float, float, F>(&TweenProxy::DOScale),
                      Defaults(F()))
        .StaticMethod("DOScaleX", &TweenProxy::DOScaleX, Defaults(F()))
        .StaticMethod("DOScaleY", &TweenProxy::DOScaleY, Defaults(F()))
        .StaticMethod("DOScaleZ", &TweenProxy::DOScaleZ, Defaults(F()));
}

void RegisterShakesAndPunches(ClassBuilder<TweenProxy>& c) {
    c.StaticMethod("DOPunchPosition", &TweenProxy::DOPunchPosition,
                   Defaults(kVibrato, kElasticity, kSnapping, F()))
        .StaticMethod("DOPunchRotation", &TweenProxy::DOPunchRotation,
                      Defaults(kVibrato, kElasticity, F()))
        .StaticMethod("DOPunchScale", &TweenProxy::DOPunchScale,
                      Defaults(kVibrato, kElasticity, F()))
        .StaticMethod("DOShakePosition",
                      Starter<Transform*, float, Vector3, int, float, bool, bool, F>(
                          &TweenProxy::DOShakePosition),
                      Defaults(kVibrato, kRandomness, kSnapping, kFadeOut, F()))
        .StaticMethod("DOShakePosition",
                      Starter<Transform*, float, float, int, float, bool, bool, F>(
                          &TweenProxy::DOShakePosition),
                      Defaults(kShakeStrength, kVibrato, kRandomness, kSnapping, kFadeOut, F()))
        .StaticMethod(
            "DOShakePosition",
            Starter<Camera*, float, float, int, float, bool, F>(&TweenProxy::DOShakePosition),
            Defaults(kCameraShakeStrength, kVibrato, kRandomness, kFadeOut, F()))
        .StaticMethod(
            "DOShakePosition",
            Starter<Camera*, float, Vector3, int, float, bool, F>(&TweenProxy::DOShakePosition),
            Defaults(kVibrato, kRandomness, kFadeOut, F()))
        .StaticMethod(
            "DOShakeRotation",
            Starter<Transform*, float, Vector3, int, float, bool, F>(&TweenProxy::DOShakeRotation),
            Defaults(kVibrato, kRandomness, kFadeOut, F()))
        .StaticMethod(
            "DOShakeRotation",
            Starter<Transform*, float, float, int, float, bool, F>(&TweenProxy::DOShakeRotation),
            Defaults(kRotationShakeStrength, kVibrato, kRandomness, kFadeOut, F()))
        .StaticMethod(
            "DOShakeRotation",
            Starter<Camera*, float, float, int, float, bool, F>(&TweenProxy::DOShakeRotation),
            Defaults(kRotationShakeStrength, kVibrato, kRandomness, kFadeOut, F()))
        .StaticMethod(
            "DOShakeRotation",
            Starter<Camera*, float, Vector3, int, float, bool, F>(&TweenProxy::DOShakeRotation),
            Defaults(kVibrato, kRandomness, kFadeOut, F()))
        .StaticMethod(
            "DOShakeScale",
            Starter<Transform*, float, float, int, float, bool, F>(&TweenProxy::DOShakeScale),
            Defaults(kShakeStrength, kVibrato, kRandomness, kFadeOut, F()))
        .StaticMethod(
            "DOShakeScale",
            Starter<Transform*, float, Vector3, int, float, bool, F>(&TweenProxy::DOShakeScale),
            Defaults(kVibrato, kRandomness, kFadeOut, F()));
}

void RegisterCameraTweens(ClassBuilder<TweenProxy>& c) {
    c.StaticMethod("DOAspect", &TweenProxy::DOAspect, Defaults(F()))
        .StaticMethod("DOColor", Starter<Camera*, Color, float, F>(&TweenProxy::DOColor),
                      Defaults(F()))
        .StaticMethod("DOFarClipPlane", &TweenProxy::DOFarClipPlane, Defaults(F()))
        .StaticMethod("DOFieldOfView", &TweenProxy::DOFieldOfView, Defaults(F()))
        .StaticMethod("DONearClipPlane", &TweenProxy::DONearClipPlane, Defaults(F()))
        .StaticMethod("DOOrthoSize", &TweenProxy::DOOrthoSize, Defaults(F()))
        .StaticMethod("DOPixelRect", &TweenProxy::DOPixelRect, Defaults(F()))
        .StaticMethod("DORect", &TweenProxy::DORect, Defaults(F()));
}

void RegisterRendererTweens(ClassBuilder<TweenProxy>& c) {
    c.StaticMethod("DOBlendableColor",
                   Starter<Light*, Color, float, F>(&TweenProxy::DOBlendableColor), Defaults(F()))
        .StaticMethod("DOBlendableColor",
                      Starter<Material*, Color, S, float, F>(&TweenProxy::DOBlendableColor),
                      Defaults(F()))
        .StaticMethod("DOBlendableColor",
                      Starter<Material*, Color, float, F>(&TweenProxy::DOBlendableColor),
                      Defaults(F()))
        .StaticMethod("DOColor", Starter<Light*, Color, float, F>(&TweenProxy::DOColor),
                      Defaults(F()))
        .StaticMethod("DOColor", Starter<Material*, Color, S, float, F>(&TweenProxy::DOColor),
                      Defaults(F()))
        .StaticMethod("DOColor", Starter<Material*, Color, float, F>(&TweenProxy::DOColor),
                      Defaults(F()))
        .StaticMethod("DOColor",
                      Starter<LineRenderer*, ColorPair, ColorPair, float, F>(&TweenProxy::DOColor),
                      Defaults(F()))
        .StaticMethod("DOFade", Starter<Material*, float, S, float, F>(&TweenProxy::DOFade),
                      Defaults(F()))
        .StaticMethod("DOFade", Starter<Material*, float, float, F>(&TweenProxy::DOFade),
                      Defaults(F()))
        .StaticMethod("DOFade", Starter<AudioSource*, float, float, F>(&TweenProxy::DOFade),
                      Defaults(F()))
        .StaticMethod("DOFloat", &TweenProxy::DOFloat, Defaults(F()))
        .StaticMethod("DOIntensity", &TweenProxy::DOIntensity, Defaults(F()))
        .StaticMethod("DOOffset", Starter<Material*, Vector2, S, float, F>(&TweenProxy::DOOffset),
                      Defaults(F()))
        .StaticMethod("DOOffset", Starter<Material*, Vector2, float, F>(&TweenProxy::DOOffset),
                      Defaults(F()))
        .StaticMethod("DOPitch", &TweenProxy::DOPitch, Defaults(F()))
        .StaticMethod("DOResize", &TweenProxy::DOResize, Defaults(F()))
        .StaticMethod("DOShadowStrength", &TweenProxy::DOShadowStrength, Defaults(F()))
        .StaticMethod("DOTiling", Starter<Material*, Vector2, S, float, F>(&TweenProxy::DOTiling),
                      Defaults(F()))
        .StaticMethod("DOTiling", Starter<Material*, Vector2, float, F>(&TweenProxy::DOTiling),
                      Defaults(F()))
        .StaticMethod("DOTime", &TweenProxy::DOTime, Defaults(F()))
        .StaticMethod("DOVector", &TweenProxy::DOVector, Defaults(F()));
}

}  // namespace

void RegisterTweenProxy(LuaEnv& env) {
    ClassBuilder<TweenProxy> proxy = env.Class<TweenProxy>("TweenProxy");
    RegisterMoves(proxy);
    RegisterRotationsAndScales(proxy);
    RegisterShakesAndPunches(proxy);
    RegisterCameraTweens(proxy);
    RegisterRendererTweens(proxy);
}

}  // namespace velmor
