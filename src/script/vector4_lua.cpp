/*
 * Makes the engine's four-component vector usable from Lua. One builder collects the constructor,
 * the fields, the derived values, the functions and division by a number, and then goes to a
 * shared helper that adds the remaining operators. Doc attaches its text to the entry registered
 * just before it, so an entry and its Doc have to move together.
 */
#include "platform/engine/vector4.h"

#include "script/registrations_lua.h"
#include "script/value_type_lua.h"

namespace velmor {

// Normalize overwrites the vector it is called on, while normalized hands the result back as a
// value. Lerp and LerpUnclamped both end in Vector4::Lerp; the first passes t through Clamp01
// beforehand. With x going from 0 to 10 and t = 1.5, Lerp gives x = 10 and LerpUnclamped x = 15.
void RegisterVector4(LuaEnv& env) {
    auto builder = env.Class<Vector4>("Vector4");
    builder.Doc("Four numbers taken together, such as a shader parameter of a material.")
        .ValueType()
        .Constructor([](float x, float y, float z, float w) { return Vector4(x, y, z, w); },
                     Defaults(0.0f, 0.0f, 0.0f, 0.0f))
        .Doc("A vector of x, y, z and w; a missing component is 0.")
        .Field("x", &Vector4::x)
        .Doc("The first component.")
        .Field("y", &Vector4::y)
        .Doc("The second component.")
        .Field("z", &Vector4::z)
        .Doc("The third component.")
        .Field("w", &Vector4::w)
        .Doc("The fourth component.")
        .Property("magnitude", &Vector4::magnitude)
        .Doc("The length of the vector.")
        .Property("sqrMagnitude", &Vector4::sqrMagnitude)
        .Doc("The square of the length, quicker than magnitude for comparing lengths.")
        .Property("normalized", &Vector4::normalized)
        .Doc("The direction with length 1; a vector too short to have one gives zero.")
        .Method("Normalize", [](Vector4& v) { v = v.normalized(); })
        .Doc("Makes the vector its own direction with length 1, or zero when too short.")
        .StaticMethod("Dot", &Vector4::Dot)
        .Doc("The dot product of two vectors.")
        .StaticMethod("Distance", &Vector4::Distance)
        .Doc("The distance between two points, the length of a - b.")
        .StaticMethod("Lerp", [](const Vector4& a, const Vector4& b,
                                 float t) { return Vector4::Lerp(a, b, Clamp01(t)); })
        .Doc("The point a share t of the way from a to b, t clamped to 0..1.")
        .StaticMethod("LerpUnclamped", &Vector4::Lerp)
        .Doc("The point a share t of the way from a to b; t outside 0..1 goes past them.")
        .StaticMethod("Scale", &Vector4::Scale)
        .Doc("The product of two vectors component by component.")
        .StaticProperty("zero", &Vector4::zero)
        .Doc("The vector (0, 0, 0, 0).")
        .StaticProperty("one", &Vector4::one)
        .Doc("The vector (1, 1, 1, 1).")
        .Operator("__div", [](const Vector4& v, float s) { return v / s; })
        .Doc("Divides every component by a number.");
    // The lambda supplies the text for __tostring. Keep this call directly before the closing Doc:
    // an entry registered between them would take the description meant for __tostring.
    AddVectorOperators<Vector4, float>(
        builder, [](const Vector4& v) { return TupleText(v.x, v.y, v.z, v.w); });
    // Describes __tostring, the last operator the helper registers.
    builder.Doc(
        "The vector as text, \"(x, y, z, w)\", each number with up to six significant digits.");
}

}  // namespace velmor
