#include "platform/engine/quaternion.h"

#include "script/registrations_lua.h"
#include "script/value_type_lua.h"

namespace velmor {

void RegisterQuaternion(LuaEnv& env) {
    env.Class<Quaternion>("Quaternion")
        .ValueType()
        .Constructor([](float x, float y, float z, float w) { return Quaternion(x, y, z, w); },
                     Defaults(0.0f, 0.0f, 0.0f, 1.0f))
        .Field("x", &Quaternion::x)
        .Field("y", &Quaternion::y)
        .Field("z", &Quaternion::z)
        .Field("w", &Quaternion::w)
        .Property("eulerAngles", &Quaternion::eulerAngles,
                  [](Quaternion& q, const Vector3& degrees) { q = Quaternion::Euler(degrees); })
        .Property("normalized", &Quaternion::normalized)
        .StaticProperty("identity", &Quaternion::identity)
        .StaticMethod("Euler",
                      [](float x, float y, float z) {
                          return Quaternion::Euler({x, y, z});
                      })
        .StaticMethod("Euler", [](const Vector3& degrees) { return Quaternion::Euler(degrees); })
        .StaticMethod("AngleAxis", &Quaternion::AngleAxis)
        .StaticMethod("Inverse",
                      [](const Quaternion& q) { return Quaternion::Inverse(q.normalized()); })
        .StaticMethod("Dot", &Quaternion::Dot)
        .StaticMethod("Angle", &Quaternion::Angle)
        .StaticMethod("FromToRotation", &Quaternion::FromToRotation)
        .StaticMethod("LookRotation", &Quaternion::LookRotation, Defaults(Vector3::up()))
        .StaticMethod("Slerp", [](const Quaternion& a, const Quaternion& b,
                                  float t) { return Quaternion::Slerp(a, b, Clamp01(t)); })
        .StaticMethod("Lerp", [](const Quaternion& a, const Quaternion& b,
                                 float t) { return Quaternion::Lerp(a, b, Clamp01(t)); })
        .Operator("__mul", [](const Quaternion& a, const Quaternion& b) { return a * b; })
        .Operator("__mul", [](const Quaternion& q, const Vector3& v) { return q * v; })
        .Operator("__eq", [](const Quaternion& a, const Quaternion& b) { return a == b; })
        .Operator("__tostring", [](const Quaternion& q) { return TupleText(q.x, q.y, q.z, q.w); });
}

}  // namespace velmor
