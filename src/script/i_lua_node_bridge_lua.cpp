#include "platform/lua/lua_bindings.h"
#include "script/i_lua_node_bridge.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterILuaNodeBridge(LuaEnv& env) {
    env.Interface<ILuaNode>(
        [](LuaTable table) { return std::make_shared<ILuaNodeBridge>(std::move(table)); });
}

}  // namespace velmor
