#include "platform/engine/int_vector3.h"

#include "script/registrations_lua.h"
#include "script/value_type_lua.h"

namespace velmor {

void RegisterIntVector3(LuaEnv& env) {
    auto builder = env.Class<IntVector3>("IntVector3");
    builder.ValueType()
        .Constructor([](int x, int y, int z) { return IntVector3(x, y, z); }, Defaults(0, 0, 0))
        .Field("x", &IntVector3::x)
        .Field("y", &IntVector3::y)
        .Field("z", &IntVector3::z)
        .Property("magnitude", &IntVector3::magnitude)
        .Property("sqrMagnitude", &IntVector3::sqrMagnitude)
        .Method("ToVector3", &IntVector3::ToVector3)
        .StaticMethod("Distance", &IntVector3::Distance)
        .StaticMethod("Scale", &IntVector3::Scale)
        .StaticMethod("Min", &IntVector3::Min)
        .StaticMethod("Max", &IntVector3::Max)
        .StaticMethod("FloorToInt", &IntVector3::FloorToInt)
        .StaticMethod("RoundToInt", &IntVector3::RoundToInt)
        .StaticMethod("CeilToInt", &IntVector3::CeilToInt)
        .StaticProperty("zero", &IntVector3::zero)
        .StaticProperty("one", &IntVector3::one)
        .StaticProperty("up", &IntVector3::up)
        .StaticProperty("down", &IntVector3::down)
        .StaticProperty("left", &IntVector3::left)
        .StaticProperty("right", &IntVector3::right)
        .StaticProperty("forward", &IntVector3::forward)
        .StaticProperty("back", &IntVector3::back);
    AddVectorOperators<IntVector3, int>(
        builder, [](const IntVector3& v) { return TupleText(v.x, v.y, v.z); });
}

}  // namespace velmor
