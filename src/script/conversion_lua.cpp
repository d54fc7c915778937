#include "platform/lua/lua_bindings.h"
#include "script/conversion.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterConversion(LuaEnv& env) {
    env.Class<Conversion>("Conversion")
        .StaticMethod("ToBase64", &Conversion::ToBase64)
        .StaticMethod("FromBase64", &Conversion::FromBase64)
        .StaticMethod("ToInteger", &Conversion::ToInteger)
        .StaticMethod("ToNumber", &Conversion::ToNumber)
        .StaticMethod("ToText", [](int64_t value) { return Conversion::ToText(value); })
        .StaticMethod("ToText", [](double value) { return Conversion::ToText(value); });
}

}  // namespace velmor
