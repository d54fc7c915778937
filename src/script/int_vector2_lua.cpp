#include "platform/engine/int_vector2.h"

#include "script/registrations_lua.h"
#include "script/value_type_lua.h"

namespace velmor {

void RegisterIntVector2(LuaEnv& env) {
    auto builder = env.Class<IntVector2>("IntVector2");
    builder.Doc("A grid position or size of two integers; arithmetic wraps around.");
    builder.ValueType()
        .Constructor([](int x, int y) { return IntVector2(x, y); }, Defaults(0, 0))
        .Doc("A vector of the integers given, 0 unless told.")
        .Field("x", &IntVector2::x)
        .Doc("The x component.")
        .Field("y", &IntVector2::y)
        .Doc("The y component.")
        .Property("magnitude", &IntVector2::magnitude)
        .Doc("The vector's length.")
        .Property("sqrMagnitude", &IntVector2::sqrMagnitude)
        .Doc("The square of the vector's length, exact.")
        .Method("ToVector2", &IntVector2::ToVector2)
        .Doc("The same vector with number components, as a Vector2.")
        .StaticMethod("Distance", &IntVector2::Distance)
        .Doc("The distance between two points.")
        .StaticMethod("Scale", &IntVector2::Scale)
        .Doc("The component-wise product of two vectors.")
        .StaticMethod("Min", &IntVector2::Min)
        .Doc("The smaller of each component of two vectors.")
        .StaticMethod("Max", &IntVector2::Max)
        .Doc("The larger of each component of two vectors.")
        .StaticMethod("FloorToInt", &IntVector2::FloorToInt)
        .Doc("The integer vector of a vector, each component rounded down.")
        .StaticMethod("RoundToInt", &IntVector2::RoundToInt)
        .Doc("The integer vector of a vector, each component rounded, halves away from 0.")
        .StaticMethod("CeilToInt", &IntVector2::CeilToInt)
        .Doc("The integer vector of a vector, each component rounded up.")
        .StaticProperty("zero", &IntVector2::zero)
        .Doc("The zero vector (0, 0).")
        .StaticProperty("one", &IntVector2::one)
        .Doc("The vector (1, 1).")
        .StaticProperty("up", &IntVector2::up)
        .Doc("One step up, (0, 1).")
        .StaticProperty("down", &IntVector2::down)
        .Doc("One step down, (0, -1).")
        .StaticProperty("left", &IntVector2::left)
        .Doc("One step left, (-1, 0).")
        .StaticProperty("right", &IntVector2::right)
        .Doc("One step right, (1, 0).");
    AddVectorOperators<IntVector2, int>(builder,
                                        [](const IntVector2& v) { return TupleText(v.x, v.y); });
    builder.Doc("The vector as text: \"(x, y)\".");
}

}  // namespace velmor
