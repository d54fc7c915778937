#include "platform/engine/random.h"

#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

// Range of two integers gives an integer below max; of any other numbers, a number from min
// to max.
void RegisterRandom(LuaEnv& env) {
    env.Class<Random>("Random")
        .Doc("The engine's random numbers: one generator, seeded by the system unless told.")
        .StaticMethod("Range", [](int min, int max) { return Random::Range(min, max); })
        .Doc("Of two integers: an integer from min to max - 1 (min when max is not above it).")
        .StaticMethod("Range", [](float min, float max) { return Random::Range(min, max); })
        .Doc("Of other numbers: a number from min to max, both included.")
        .StaticProperty("value", &Random::value)
        .Doc("A number from 0 to 1, both included.")
        .StaticMethod("InitState", &Random::InitState)
        .Doc("Restarts the numbers from a seed, so they repeat.");
}

}  // namespace velmor
