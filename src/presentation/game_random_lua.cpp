#include "presentation/game_random_lua.h"

#include "platform/lua/lua_bindings.h"
#include "presentation/game_random.h"

namespace velmor {

void RegisterGameRandom(LuaEnv& env) {
    env.Class<GameRandom>("GameRandom")
        .StaticMethod("Guid", &GameRandom::Guid)
        .StaticMethod("SetSeed", &GameRandom::SetSeed)
        .StaticMethod("GetSeed", &GameRandom::GetSeed)
        .StaticMethod("Random1", &GameRandom::Random1)
        .StaticMethod("EngineRandom", &GameRandom::EngineRandom)
        .StaticMethod("EngineRandomf", &GameRandom::EngineRandomf)
        .StaticMethod("Random", static_cast<uint32_t (*)()>(&GameRandom::Random))
        .StaticMethod("Random", static_cast<int (*)(int, int)>(&GameRandom::Random))
        .StaticMethod("RandomValue", &GameRandom::RandomValue)
        .StaticProperty("UnSeed", &GameRandom::UnSeed);
}

}  // namespace velmor
