#include "platform/engine/vector2.h"

#include "script/registrations_lua.h"
#include "script/value_type_lua.h"

namespace velmor {

void RegisterVector2(LuaEnv& env) {
    auto builder = env.Class<Vector2>("Vector2");
    builder.ValueType()
        .Constructor([](float x, float y) { return Vector2(x, y); }, Defaults(0.0f, 0.0f))
        .Field("x", &Vector2::x)
        .Field("y", &Vector2::y)
        .Property("magnitude", &Vector2::magnitude)
        .Property("sqrMagnitude", &Vector2::sqrMagnitude)
        .Property("normalized", &Vector2::normalized)
        .Method("Normalize", [](Vector2& v) { v = v.normalized(); })
        .Method("Set",
                [](Vector2& v, float x, float y) {
                    v = {x, y};
                })
        .StaticMethod("Dot", &Vector2::Dot)
        .StaticMethod("Distance", &Vector2::Distance)
        .StaticMethod("Angle", &Vector2::Angle)
        .StaticMethod("Lerp", [](const Vector2& a, const Vector2& b,
                                 float t) { return Vector2::Lerp(a, b, Clamp01(t)); })
        .StaticMethod("LerpUnclamped", &Vector2::Lerp)
        .StaticMethod("Scale", &Vector2::Scale)
        .StaticMethod("Min", &Vector2::Min)
        .StaticMethod("Max", &Vector2::Max)
        .StaticProperty("zero", &Vector2::zero)
        .StaticProperty("one", &Vector2::one)
        .StaticProperty("up", &Vector2::up)
        .StaticProperty("down", &Vector2::down)
        .StaticProperty("left", &Vector2::left)
        .StaticProperty("right", &Vector2::right)
        .Operator("__div", [](const Vector2& v, float s) { return v / s; });
    AddVectorOperators<Vector2, float>(builder,
                                       [](const Vector2& v) { return TupleText(v.x, v.y); });
}

}  // namespace velmor
