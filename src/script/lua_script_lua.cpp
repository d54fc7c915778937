#include "platform/lua/lua_bindings.h"
#include "script/lua_script.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterLuaScript(LuaEnv& env) {
    env.Class<LuaScript>("LuaScript")
        .Doc("A component whose behaviour is the table that a script module returns.")
        .Base<Component>()
        .AddableComponent()
        .Method("getLuaTarget", [](const LuaScript& script) { return script.getLuaTarget(); })
        .Doc("The table the module returned, also kept in LuaScripts under luaPath.")
        .Field("luaPath", &LuaScript::luaPath)
        .Doc("Module name of the script (\"Game.Hero\"); set it before the object is activated.")
        .Field("iLuaNode", &LuaScript::iLuaNode)
        .Doc("The module's table as the node that gets awake, start, update and ondestroy.");
}

}  // namespace velmor
