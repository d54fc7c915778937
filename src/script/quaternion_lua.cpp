#include "platform/engine/quaternion.h"

#include "script/registrations_lua.h"
#include "script/value_type_lua.h"

namespace velmor {

void RegisterQuaternion(LuaEnv& env) {
    env.Class<Quaternion>("Quaternion")
        .Doc("A rotation as four components; scripts get copies.")
        .ValueType()
        .Constructor([](float x, float y, float z, float w) { return Quaternion(x, y, z, w); },
                     Defaults(0.0f, 0.0f, 0.0f, 1.0f))
        .Doc("A rotation from its components; the missing ones are those of no rotation.")
        .Field("x", &Quaternion::x)
        .Doc("The x of the axis part: the axis's x times the sine of half the angle.")
        .Field("y", &Quaternion::y)
        .Doc("The y of the axis part: the axis's y times the sine of half the angle.")
        .Field("z", &Quaternion::z)
        .Doc("The z of the axis part: the axis's z times the sine of half the angle.")
        .Field("w", &Quaternion::w)
        .Doc("The cosine of half the angle turned.")
        .Property("eulerAngles", &Quaternion::eulerAngles,
                  [](Quaternion& q, const Vector3& degrees) { q = Quaternion::Euler(degrees); })
        .Doc("The rotation as degrees about x, y and z (0 to 360); assigning sets it.")
        .Property("normalized", &Quaternion::normalized)
        .Doc("The same rotation with length 1; a zero one gives no rotation.")
        .StaticProperty("identity", &Quaternion::identity)
        .Doc("No rotation.")
        .StaticMethod("Euler",
                      [](float x, float y, float z) {
                          return Quaternion::Euler({x, y, z});
                      })
        .Doc("The rotation by angles in degrees about z, then x, then y.")
        .StaticMethod("Euler", [](const Vector3& degrees) { return Quaternion::Euler(degrees); })
        .Doc("The rotation by a vector of angles in degrees, about z, then x, then y.")
        .StaticMethod("AngleAxis", &Quaternion::AngleAxis)
        .Doc("The rotation by degrees about an axis; a zero axis gives no rotation.")
        .StaticMethod("Inverse",
                      [](const Quaternion& q) { return Quaternion::Inverse(q.normalized()); })
        .Doc("The opposite rotation.")
        .StaticMethod("Dot", &Quaternion::Dot)
        .Doc("The dot product of the components.")
        .StaticMethod("Angle", &Quaternion::Angle)
        .Doc("The angle in degrees between two rotations, 0 to 180.")
        .StaticMethod("FromToRotation", &Quaternion::FromToRotation)
        .Doc("The rotation that turns one direction onto the other.")
        .StaticMethod("LookRotation", &Quaternion::LookRotation, Defaults(Vector3::up()))
        .Doc("The rotation whose z axis is forward and whose y axis is as near to up as can be.")
        .StaticMethod("Slerp", [](const Quaternion& a, const Quaternion& b,
                                  float t) { return Quaternion::Slerp(a, b, Clamp01(t)); })
        .Doc("From a at t = 0 to b at t = 1 along the shorter arc; t is clamped to 0..1.")
        .StaticMethod("Lerp", [](const Quaternion& a, const Quaternion& b,
                                 float t) { return Quaternion::Lerp(a, b, Clamp01(t)); })
        .Doc("From a to b componentwise and normalised, cheaper than Slerp; t clamped to 0..1.")
        .Operator("__mul", [](const Quaternion& a, const Quaternion& b) { return a * b; })
        .Doc("The two rotations as one: q * r turns by r first, then by q.")
        .Operator("__mul", [](const Quaternion& q, const Vector3& v) { return q * v; })
        .Doc("The vector turned by the rotation.")
        .Operator("__eq", [](const Quaternion& a, const Quaternion& b) { return a == b; })
        .Doc("Whether the components are exactly equal.")
        .Operator("__tostring", [](const Quaternion& q) { return TupleText(q.x, q.y, q.z, q.w); })
        .Doc("The components as text: \"(0, 0, 0, 1)\".");
}

}  // namespace velmor
