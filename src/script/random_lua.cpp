#include "platform/engine/random.h"

#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

// Range of two integers gives an integer below max; of any other numbers, a number from min
// to max.
void RegisterRandom(LuaEnv& env) {
    env.Class<Random>("Random")
        .StaticMethod("Range", [](int min, int max) { return Random::Range(min, max); })
        .StaticMethod("Range", [](float min, float max) { return Random::Range(min, max); })
        .StaticProperty("value", &Random::value)
        .StaticMethod("InitState", &Random::InitState);
}

}  // namespace velmor
