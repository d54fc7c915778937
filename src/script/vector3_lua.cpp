#include "platform/engine/vector3.h"

#include "script/registrations_lua.h"
#include "script/value_type_lua.h"

namespace velmor {

void RegisterVector3(LuaEnv& env) {
    auto builder = env.Class<Vector3>("Vector3");
    builder.ValueType()
        .Constructor([](float x, float y, float z) { return Vector3(x, y, z); },
                     Defaults(0.0f, 0.0f, 0.0f))
        .Field("x", &Vector3::x)
        .Field("y", &Vector3::y)
        .Field("z", &Vector3::z)
        .Property("magnitude", &Vector3::magnitude)
        .Property("sqrMagnitude", &Vector3::sqrMagnitude)
        .Property("normalized", &Vector3::normalized)
        .Method("Normalize", [](Vector3& v) { v = v.normalized(); })
        .Method("Set",
                [](Vector3& v, float x, float y, float z) {
                    v = {x, y, z};
                })
        .StaticMethod("Dot", &Vector3::Dot)
        .StaticMethod("Cross", &Vector3::Cross)
        .StaticMethod("Distance", &Vector3::Distance)
        .StaticMethod("Angle", &Vector3::Angle)
        .StaticMethod("Lerp", [](const Vector3& a, const Vector3& b,
                                 float t) { return Vector3::Lerp(a, b, Clamp01(t)); })
        .StaticMethod("LerpUnclamped", &Vector3::Lerp)
        .StaticMethod("Scale", &Vector3::Scale)
        .StaticMethod("Min", &Vector3::Min)
        .StaticMethod("Max", &Vector3::Max)
        .StaticProperty("zero", &Vector3::zero)
        .StaticProperty("one", &Vector3::one)
        .StaticProperty("up", &Vector3::up)
        .StaticProperty("down", &Vector3::down)
        .StaticProperty("left", &Vector3::left)
        .StaticProperty("right", &Vector3::right)
        .StaticProperty("forward", &Vector3::forward)
        .StaticProperty("back", &Vector3::back)
        .Operator("__div", [](const Vector3& v, float s) { return v / s; });
    AddVectorOperators<Vector3, float>(builder,
                                       [](const Vector3& v) { return TupleText(v.x, v.y, v.z); });
}

}  // namespace velmor
