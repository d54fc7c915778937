#include "platform/animation/animation_curve.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterAnimationCurve(LuaEnv& env) {
    env.Enum<KeyTangent>("KeyTangent")
        .Value("Smooth", KeyTangent::Smooth)
        .Value("Linear", KeyTangent::Linear)
        .Value("Constant", KeyTangent::Constant);
    env.Class<CurveKey>("CurveKey")
        .Constructor(
            [](float time, float value, KeyTangent tangent) {
                return CurveKey{time, value, tangent};
            },
            Defaults(0.0f, 0.0f, KeyTangent::Smooth))
        .Field("time", &CurveKey::time)
        .Field("value", &CurveKey::value)
        .Field("tangent", &CurveKey::tangent);
    env.Class<AnimationCurve>("AnimationCurve")
        .Constructor<>()
        .StaticMethod("Linear", &AnimationCurve::Linear)
        .StaticMethod("Constant", &AnimationCurve::Constant)
        .StaticMethod("EaseInOut", &AnimationCurve::EaseInOut)
        .Method("AddKey", &AnimationCurve::AddKey, Defaults(KeyTangent::Smooth))
        .Method("RemoveKey", &AnimationCurve::RemoveKey)
        .Method("GetKey", &AnimationCurve::GetKey)
        .Method("Evaluate", &AnimationCurve::Evaluate)
        .Property("length", &AnimationCurve::length);
}

}  // namespace velmor
