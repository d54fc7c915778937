#include "platform/lua/lua_bindings.h"
#include "script/game_loader.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterGameLoader(LuaEnv& env) {
    env.Class<GameLoader>("GameLoader").Base<Object>().Constructor<>();
}

}  // namespace velmor
