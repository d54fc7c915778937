/*
 * Makes Vector2 a value type in Lua, with its fields, lengths, static helpers, named constants and
 * operators. The class's own entries are chained on a builder first; then the helper shared with
 * Vector3 adds the common operators to that same builder. A last Doc call completes the entry the
 * helper leaves without a text.
 */
#include "platform/engine/vector2.h"

#include "script/registrations_lua.h"
#include "script/value_type_lua.h"

namespace velmor {

void RegisterVector2(LuaEnv& env) {
    // Kept in a variable because AddVectorOperators takes the builder by reference and the final
    // Doc needs it once more.
    auto builder = env.Class<Vector2>("Vector2");
    // Lerp clamps the share before calling the same function that LerpUnclamped binds directly:
    // from (0, 0) to (10, 0) with t = 1.5, Lerp gives (10, 0) and LerpUnclamped (15, 0). Division
    // is registered here because AddVectorOperators adds no __div.
    builder.Doc("A pair of numbers: a point, a direction or a size in two dimensions.")
        .ValueType()
        .Constructor([](float x, float y) { return Vector2(x, y); }, Defaults(0.0f, 0.0f))
        .Doc("A vector of x and y; a missing component is 0.")
        .Field("x", &Vector2::x)
        .Doc("The x component; right is positive.")
        .Field("y", &Vector2::y)
        .Doc("The y component; up is positive.")
        .Property("magnitude", &Vector2::magnitude)
        .Doc("The length of the vector.")
        .Property("sqrMagnitude", &Vector2::sqrMagnitude)
        .Doc("The square of the length, quicker than magnitude for comparing lengths.")
        .Property("normalized", &Vector2::normalized)
        .Doc("The direction with length 1; a vector too short to have one gives zero.")
        .Method("Normalize", [](Vector2& v) { v = v.normalized(); })
        .Doc("Makes the vector its own direction with length 1, or zero when too short.")
        .Method("Set",
                [](Vector2& v, float x, float y) {
                    // Assigns through the reference, so the vector the method was called on
                    // changes; nothing is returned.
                    v = {x, y};
                })
        .Doc("Sets both components.")
        .StaticMethod("Dot", &Vector2::Dot)
        .Doc("The dot product of two vectors.")
        .StaticMethod("Distance", &Vector2::Distance)
        .Doc("The distance between two points, the length of a - b.")
        .StaticMethod("Angle", &Vector2::Angle)
        .Doc("The angle between two directions in degrees, 0 to 180; 0 when either is zero.")
        .StaticMethod("Lerp", [](const Vector2& a, const Vector2& b,
                                 float t) { return Vector2::Lerp(a, b, Clamp01(t)); })
        .Doc("The point a share t of the way from a to b, t clamped to 0..1.")
        .StaticMethod("LerpUnclamped", &Vector2::Lerp)
        .Doc("The point a share t of the way from a to b; t outside 0..1 goes past them.")
        .StaticMethod("Scale", &Vector2::Scale)
        .Doc("The product of two vectors component by component.")
        .StaticMethod("Min", &Vector2::Min)
        .Doc("The smaller of each pair of components of two vectors.")
        .StaticMethod("Max", &Vector2::Max)
        .Doc("The larger of each pair of components of two vectors.")
        .StaticProperty("zero", &Vector2::zero)
        .Doc("The vector (0, 0).")
        .StaticProperty("one", &Vector2::one)
        .Doc("The vector (1, 1).")
        .StaticProperty("up", &Vector2::up)
        .Doc("The vector (0, 1), pointing up.")
        .StaticProperty("down", &Vector2::down)
        .Doc("The vector (0, -1), pointing down.")
        .StaticProperty("left", &Vector2::left)
        .Doc("The vector (-1, 0), pointing left.")
        .StaticProperty("right", &Vector2::right)
        .Doc("The vector (1, 0), pointing right.")
        .Operator("__div", [](const Vector2& v, float s) { return v / s; })
        .Doc("Divides every component by a number.");
    // TupleText puts a comma and a space after each number and then cuts the last two characters,
    // so x = 1 and y = 2.5 go from "(1, 2.5, " to "(1, 2.5)". The helper must run before the Doc
    // below, which describes the last entry made.
    AddVectorOperators<Vector2, float>(builder,
                                       [](const Vector2& v) { return TupleText(v.x, v.y); });
    // Describes __tostring, the last operator the helper registers.
    builder.Doc("The vector as text, \"(x, y)\", each number with up to six significant digits.");
}

}  // namespace velmor
