/*
 * Tells the Lua environment how to wrap a script's table as an IGameWindowNode, using
 * IGameWindowNodeBridge.
 */
#include "platform/lua/lua_bindings.h"
#include "script/i_game_window_node_bridge.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterIGameWindowNodeBridge(LuaEnv& env) {
    env.Interface<IGameWindowNode>(
        [](LuaTable table) { return std::make_shared<IGameWindowNodeBridge>(std::move(table)); });
}

}  // namespace velmor
