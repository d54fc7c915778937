/*
 * Registers the static functions of GameRandom with Lua, so that scripts call them without an
 * instance. The repeatable draws exposed here share one state with C++ callers, so a draw on
 * either side moves the sequence for both.
 */
#include "presentation/game_random_lua.h"

#include "platform/lua/lua_bindings.h"
#include "presentation/game_random.h"

namespace velmor {

// To replay draws, a script reads UnSeed, and later passes it to SetSeed; from then on GetSeed
// returns that saved state, not the earlier seed.
void RegisterGameRandom(LuaEnv& env) {
    // Random is registered twice under one name, without arguments and with two; the casts pick
    // the C++ overload, which its name alone would leave ambiguous.
    env.Class<GameRandom>("GameRandom")
        .Doc("Seeded random numbers that repeat on every device, and the engine's unseeded ones.")
        .StaticMethod("Guid", &GameRandom::Guid)
        .Doc("A new random UUID: 36 characters, lower-case hex digits in groups joined by \"-\".")
        .StaticMethod("SetSeed", &GameRandom::SetSeed)
        .Doc("Restarts the repeatable sequence from a seed (its low 32 bits).")
        .StaticMethod("GetSeed", &GameRandom::GetSeed)
        .Doc("The seed set last.")
        .StaticMethod("Random1", &GameRandom::Random1)
        .Doc("A repeatable draw from 0 to range - 1; 0, without a draw, for a range of 0.")
        .StaticMethod("EngineRandom", &GameRandom::EngineRandom)
        .Doc("An unseeded whole number from min to max - 1; min when max is not above it.")
        .StaticMethod("EngineRandomf", &GameRandom::EngineRandomf)
        .Doc("An unseeded number from min to max, both included.")
        .StaticMethod("Random", static_cast<uint32_t (*)()>(&GameRandom::Random))
        .Doc("A repeatable draw from 0 to 2^31 - 1.")
        .StaticMethod("Random", static_cast<int (*)(int, int)>(&GameRandom::Random))
        .Doc("A repeatable draw from min to max - 1; max, without a draw, when the range is empty.")
        .StaticMethod("RandomValue", &GameRandom::RandomValue)
        .Doc("A repeatable draw of 0.000, 0.001, ... or 0.999.")
        .StaticProperty("UnSeed", &GameRandom::UnSeed)
        .Doc("The current state: set as the seed later, it continues the sequence from here.");
}

}  // namespace velmor
