#include "platform/engine/int_vector3.h"

#include "script/registrations_lua.h"
#include "script/value_type_lua.h"

namespace velmor {

void RegisterIntVector3(LuaEnv& env) {
    auto builder = env.Class<IntVector3>("IntVector3");
    builder.Doc("A grid position or size of three integers; arithmetic wraps around.");
    builder.ValueType()
        .Constructor([](int x, int y, int z) { return IntVector3(x, y, z); }, Defaults(0, 0, 0))
        .Doc("A vector of the integers given, 0 unless told.")
        .Field("x", &IntVector3::x)
        .Doc("The x component.")
        .Field("y", &IntVector3::y)
        .Doc("The y component.")
        .Field("z", &IntVector3::z)
        .Doc("The z component.")
        .Property("magnitude", &IntVector3::magnitude)
        .Doc("The vector's length.")
        .Property("sqrMagnitude", &IntVector3::sqrMagnitude)
        .Doc("The square of the vector's length, exact.")
        .Method("ToVector3", &IntVector3::ToVector3)
        .Doc("The same vector with number components, as a Vector3.")
        .StaticMethod("Distance", &IntVector3::Distance)
        .Doc("The distance between two points.")
        .StaticMethod("Scale", &IntVector3::Scale)
        .Doc("The component-wise product of two vectors.")
        .StaticMethod("Min", &IntVector3::Min)
        .Doc("The smaller of each component of two vectors.")
        .StaticMethod("Max", &IntVector3::Max)
        .Doc("The larger of each component of two vectors.")
        .StaticMethod("FloorToInt", &IntVector3::FloorToInt)
        .Doc("The integer vector of a vector, each component rounded down.")
        .StaticMethod("RoundToInt", &IntVector3::RoundToInt)
        .Doc("The integer vector of a vector, each component rounded, halves away from 0.")
        .StaticMethod("CeilToInt", &IntVector3::CeilToInt)
        .Doc("The integer vector of a vector, each component rounded up.")
        .StaticProperty("zero", &IntVector3::zero)
        .Doc("The zero vector (0, 0, 0).")
        .StaticProperty("one", &IntVector3::one)
        .Doc("The vector (1, 1, 1).")
        .StaticProperty("up", &IntVector3::up)
        .Doc("One step up, (0, 1, 0).")
        .StaticProperty("down", &IntVector3::down)
        .Doc("One step down, (0, -1, 0).")
        .StaticProperty("left", &IntVector3::left)
        .Doc("One step left, (-1, 0, 0).")
        .StaticProperty("right", &IntVector3::right)
        .Doc("One step right, (1, 0, 0).")
        .StaticProperty("forward", &IntVector3::forward)
        .Doc("One step forward, (0, 0, 1).")
        .StaticProperty("back", &IntVector3::back)
        .Doc("One step back, (0, 0, -1).");
    AddVectorOperators<IntVector3, int>(
        builder, [](const IntVector3& v) { return TupleText(v.x, v.y, v.z); });
    builder.Doc("The vector as text: \"(x, y, z)\".");
}

}  // namespace velmor
