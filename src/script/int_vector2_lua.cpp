#include "platform/engine/int_vector2.h"

#include "script/registrations_lua.h"
#include "script/value_type_lua.h"

namespace velmor {

void RegisterIntVector2(LuaEnv& env) {
    auto builder = env.Class<IntVector2>("IntVector2");
    builder.ValueType()
        .Constructor([](int x, int y) { return IntVector2(x, y); }, Defaults(0, 0))
        .Field("x", &IntVector2::x)
        .Field("y", &IntVector2::y)
        .Property("magnitude", &IntVector2::magnitude)
        .Property("sqrMagnitude", &IntVector2::sqrMagnitude)
        .Method("ToVector2", &IntVector2::ToVector2)
        .StaticMethod("Distance", &IntVector2::Distance)
        .StaticMethod("Scale", &IntVector2::Scale)
        .StaticMethod("Min", &IntVector2::Min)
        .StaticMethod("Max", &IntVector2::Max)
        .StaticMethod("FloorToInt", &IntVector2::FloorToInt)
        .StaticMethod("RoundToInt", &IntVector2::RoundToInt)
        .StaticMethod("CeilToInt", &IntVector2::CeilToInt)
        .StaticProperty("zero", &IntVector2::zero)
        .StaticProperty("one", &IntVector2::one)
        .StaticProperty("up", &IntVector2::up)
        .StaticProperty("down", &IntVector2::down)
        .StaticProperty("left", &IntVector2::left)
        .StaticProperty("right", &IntVector2::right);
    AddVectorOperators<IntVector2, int>(builder,
                                        [](const IntVector2& v) { return TupleText(v.x, v.y); });
}

}  // namespace velmor
