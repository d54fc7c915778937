#include "platform/engine/vector4.h"

#include "script/registrations_lua.h"
#include "script/value_type_lua.h"

namespace velmor {

void RegisterVector4(LuaEnv& env) {
    auto builder = env.Class<Vector4>("Vector4");
    builder.ValueType()
        .Constructor([](float x, float y, float z, float w) { return Vector4(x, y, z, w); },
                     Defaults(0.0f, 0.0f, 0.0f, 0.0f))
        .Field("x", &Vector4::x)
        .Field("y", &Vector4::y)
        .Field("z", &Vector4::z)
        .Field("w", &Vector4::w)
        .Property("magnitude", &Vector4::magnitude)
        .Property("sqrMagnitude", &Vector4::sqrMagnitude)
        .Property("normalized", &Vector4::normalized)
        .Method("Normalize", [](Vector4& v) { v = v.normalized(); })
        .StaticMethod("Dot", &Vector4::Dot)
        .StaticMethod("Distance", &Vector4::Distance)
        .StaticMethod("Lerp", [](const Vector4& a, const Vector4& b,
                                 float t) { return Vector4::Lerp(a, b, Clamp01(t)); })
        .StaticMethod("LerpUnclamped", &Vector4::Lerp)
        .StaticMethod("Scale", &Vector4::Scale)
        .StaticProperty("zero", &Vector4::zero)
        .StaticProperty("one", &Vector4::one)
        .Operator("__div", [](const Vector4& v, float s) { return v / s; });
    AddVectorOperators<Vector4, float>(
        builder, [](const Vector4& v) { return TupleText(v.x, v.y, v.z, v.w); });
}

}  // namespace velmor
