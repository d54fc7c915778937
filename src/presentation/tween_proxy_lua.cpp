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

constexpr Mode kShortest = RotateMode::ShortestPath;

void RegisterMoves(ClassBuilder<TweenProxy>& c) {
    c.StaticMethod("DoMove", &TweenProxy::DoMove, Defaults(F()))
        .StaticMethod("DOBlendableLocalMoveBy", &TweenProxy::DOBlendableLocalMoveBy,
                      Defaults(false, F()))
        .StaticMethod("DOBlendableMoveBy", &TweenProxy::DOBlendableMoveBy, Defaults(false, F()))
        .StaticMethod("DOLocalMove", &TweenProxy::DOLocalMove, Defaults(false, F()))
        .StaticMethod("DOLocalMoveX", &TweenProxy::DOLocalMoveX, Defaults(false, F()))
        .StaticMethod("DOLocalMoveY", &TweenProxy::DOLocalMoveY, Defaults(false, F()))
        .StaticMethod("DOLocalMoveZ", &TweenProxy::DOLocalMoveZ, Defaults(false, F()))
        .StaticMethod("DOMove", Starter<Transform*, Vector3, float, bool, F>(&TweenProxy::DOMove),
                      Defaults(false, F()))
        .StaticMethod("DOMove", Starter<RigidBody*, Vector3, float, bool, F>(&TweenProxy::DOMove),
                      Defaults(false, F()))
        .StaticMethod("DOMoveX", Starter<RigidBody*, float, float, bool, F>(&TweenProxy::DOMoveX),
                      Defaults(false, F()))
        .StaticMethod("DOMoveX", Starter<Transform*, float, float, bool, F>(&TweenProxy::DOMoveX),
                      Defaults(false, F()))
        .StaticMethod("DOMoveY", Starter<RigidBody*, float, float, bool, F>(&TweenProxy::DOMoveY),
                      Defaults(false, F()))
        .StaticMethod("DOMoveY", Starter<Transform*, float, float, bool, F>(&TweenProxy::DOMoveY),
                      Defaults(false, F()))
        .StaticMethod("DOMoveZ", Starter<RigidBody*, float, float, bool, F>(&TweenProxy::DOMoveZ),
                      Defaults(false, F()))
        .StaticMethod("DOMoveZ", Starter<Transform*, float, float, bool, F>(&TweenProxy::DOMoveZ),
                      Defaults(false, F()));
}

void RegisterRotationsAndScales(ClassBuilder<TweenProxy>& c) {
    c.StaticMethod("DOBlendableLocalRotateBy", &TweenProxy::DOBlendableLocalRotateBy,
                   Defaults(kShortest, F()))
        .StaticMethod("DOBlendableRotateBy", &TweenProxy::DOBlendableRotateBy,
                      Defaults(kShortest, F()))
        .StaticMethod("DOBlendableScaleBy", &TweenProxy::DOBlendableScaleBy, Defaults(F()))
        .StaticMethod("DOLocalRotate", &TweenProxy::DOLocalRotate, Defaults(kShortest, F()))
        .StaticMethod("DOLocalRotateQuaternion", &TweenProxy::DOLocalRotateQuaternion,
                      Defaults(F()))
        .StaticMethod("DORotate",
                      Starter<RigidBody*, Vector3, float, Mode, F>(&TweenProxy::DORotate),
                      Defaults(kShortest, F()))
        .StaticMethod("DORotate",
                      Starter<Transform*, Vector3, float, Mode, F>(&TweenProxy::DORotate),
                      Defaults(kShortest, F()))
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
    c.StaticMethod("DOPunchPosition", &TweenProxy::DOPunchPosition, Defaults(10, 1.0f, false, F()))
        .StaticMethod("DOPunchRotation", &TweenProxy::DOPunchRotation, Defaults(10, 1.0f, F()))
        .StaticMethod("DOPunchScale", &TweenProxy::DOPunchScale, Defaults(10, 1.0f, F()))
        .StaticMethod("DOShakePosition",
                      Starter<Transform*, float, Vector3, int, float, bool, bool, F>(
                          &TweenProxy::DOShakePosition),
                      Defaults(10, 90.0f, false, true, F()))
        .StaticMethod("DOShakePosition",
                      Starter<Transform*, float, float, int, float, bool, bool, F>(
                          &TweenProxy::DOShakePosition),
                      Defaults(1.0f, 10, 90.0f, false, true, F()))
        .StaticMethod(
            "DOShakePosition",
            Starter<Camera*, float, float, int, float, bool, F>(&TweenProxy::DOShakePosition),
            Defaults(3.0f, 10, 90.0f, true, F()))
        .StaticMethod(
            "DOShakePosition",
            Starter<Camera*, float, Vector3, int, float, bool, F>(&TweenProxy::DOShakePosition),
            Defaults(10, 90.0f, true, F()))
        .StaticMethod(
            "DOShakeRotation",
            Starter<Transform*, float, Vector3, int, float, bool, F>(&TweenProxy::DOShakeRotation),
            Defaults(10, 90.0f, true, F()))
        .StaticMethod(
            "DOShakeRotation",
            Starter<Transform*, float, float, int, float, bool, F>(&TweenProxy::DOShakeRotation),
            Defaults(90.0f, 10, 90.0f, true, F()))
        .StaticMethod(
            "DOShakeRotation",
            Starter<Camera*, float, float, int, float, bool, F>(&TweenProxy::DOShakeRotation),
            Defaults(90.0f, 10, 90.0f, true, F()))
        .StaticMethod(
            "DOShakeRotation",
            Starter<Camera*, float, Vector3, int, float, bool, F>(&TweenProxy::DOShakeRotation),
            Defaults(10, 90.0f, true, F()))
        .StaticMethod(
            "DOShakeScale",
            Starter<Transform*, float, float, int, float, bool, F>(&TweenProxy::DOShakeScale),
            Defaults(1.0f, 10, 90.0f, true, F()))
        .StaticMethod(
            "DOShakeScale",
            Starter<Transform*, float, Vector3, int, float, bool, F>(&TweenProxy::DOShakeScale),
            Defaults(10, 90.0f, true, F()));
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
