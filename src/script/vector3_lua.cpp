/*
 * Makes Vector3 a value type in Lua in the same two stages as Vector2: its own entries first, then
 * the shared arithmetic and text operators on the same builder. It adds what the third dimension
 * brings, such as the cross product and the forward and back constants. The Doc after the helper
 * call has to stay last, as it belongs to the operator registered just before it.
 */
#include "platform/engine/vector3.h"

#include "script/registrations_lua.h"
#include "script/value_type_lua.h"

namespace velmor {

void RegisterVector3(LuaEnv& env) {
    // A named builder, not one long chain, since the shared helper needs an lvalue to add its
    // operators to.
    auto builder = env.Class<Vector3>("Vector3");
    // Constructor arguments are filled from the left, so a script's Vector3 of 2 alone is (2, 0,
    // 0) and not (2, 2, 2). The normalized property leaves the vector as it is, while Normalize
    // overwrites it: (3, 4, 0) has length 5 and becomes (0.6, 0.8, 0). Lerp passes t through
    // Clamp01, so -0.5 counts as 0 and gives a, whereas LerpUnclamped takes it as it stands and
    // goes back beyond a.
    builder.Doc("Three numbers: a point, a direction or a scale in space.")
        .ValueType()
        .Constructor([](float x, float y, float z) { return Vector3(x, y, z); },
                     Defaults(0.0f, 0.0f, 0.0f))
        .Doc("A vector of x, y and z; a missing component is 0.")
        .Field("x", &Vector3::x)
        .Doc("The x component; right is positive.")
        .Field("y", &Vector3::y)
        .Doc("The y component; up is positive.")
        .Field("z", &Vector3::z)
        .Doc("The z component; forwards is positive.")
        .Property("magnitude", &Vector3::magnitude)
        .Doc("The length of the vector.")
        .Property("sqrMagnitude", &Vector3::sqrMagnitude)
        .Doc("The square of the length, quicker than magnitude for comparing lengths.")
        .Property("normalized", &Vector3::normalized)
        .Doc("The direction with length 1; a vector too short to have one gives zero.")
        .Method("Normalize", [](Vector3& v) { v = v.normalized(); })
        .Doc("Makes the vector its own direction with length 1, or zero when too short.")
        .Method("Set",
                [](Vector3& v, float x, float y, float z) {
                    // Replaces the whole value through the reference, so a script has to pass all
                    // three components; to change one, it assigns that field.
                    v = {x, y, z};
                })
        .Doc("Sets the three components.")
        .StaticMethod("Dot", &Vector3::Dot)
        .Doc("The dot product of two vectors.")
        .StaticMethod("Cross", &Vector3::Cross)
        .Doc("The cross product of two vectors, at right angles to both.")
        .StaticMethod("Distance", &Vector3::Distance)
        .Doc("The distance between two points, the length of a - b.")
        .StaticMethod("Angle", &Vector3::Angle)
        .Doc("The angle between two directions in degrees, 0 to 180; 0 when either is zero.")
        .StaticMethod("Lerp", [](const Vector3& a, const Vector3& b,
                                 float t) { return Vector3::Lerp(a, b, Clamp01(t)); })
        .Doc("The point a share t of the way from a to b, t clamped to 0..1.")
        .StaticMethod("LerpUnclamped", &Vector3::Lerp)
        .Doc("The point a share t of the way from a to b; t outside 0..1 goes past them.")
        .StaticMethod("Scale", &Vector3::Scale)
        .Doc("The product of two vectors component by component.")
        .StaticMethod("Min", &Vector3::Min)
        .Doc("The smaller of each pair of components of two vectors.")
        .StaticMethod("Max", &Vector3::Max)
        .Doc("The larger of each pair of components of two vectors.")
        .StaticProperty("zero", &Vector3::zero)
        .Doc("The vector (0, 0, 0).")
        .StaticProperty("one", &Vector3::one)
        .Doc("The vector (1, 1, 1).")
        .StaticProperty("up", &Vector3::up)
        .Doc("The vector (0, 1, 0), pointing up.")
        .StaticProperty("down", &Vector3::down)
        .Doc("The vector (0, -1, 0), pointing down.")
        .StaticProperty("left", &Vector3::left)
        .Doc("The vector (-1, 0, 0), pointing left.")
        .StaticProperty("right", &Vector3::right)
        .Doc("The vector (1, 0, 0), pointing right.")
        .StaticProperty("forward", &Vector3::forward)
        .Doc("The vector (0, 0, 1), pointing forwards.")
        .StaticProperty("back", &Vector3::back)
        .Doc("The vector (0, 0, -1), pointing backwards.")
        .Operator("__div", [](const Vector3& v, float s) { return v / s; })
        .Doc("Divides every component by a number.");
    // The float argument is the scalar type, used for a number on either side of the
    // multiplication. The text is meant for reading, not for storing: with six significant digits
    // a component of 1234567 prints as 1.23457e+06, so two vectors that differ can give the same
    // text.
    AddVectorOperators<Vector3, float>(builder,
                                       [](const Vector3& v) { return TupleText(v.x, v.y, v.z); });
    // Describes __tostring, the last operator the helper registers.
    builder.Doc(
        "The vector as text, \"(x, y, z)\", each number with up to six significant digits.");
}

}  // namespace velmor
