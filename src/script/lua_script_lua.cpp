#include "platform/lua/lua_bindings.h"
#include "script/lua_script.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterLuaScript(LuaEnv& env) {
    env.Class<LuaScript>("LuaScript")
        .Base<Component>()
        .AddableComponent()
        .Method("getLuaTarget", [](const LuaScript& script) { return script.getLuaTarget(); })
        .Field("luaPath", &LuaScript::luaPath)
        .Field("iLuaNode", &LuaScript::iLuaNode);
}

}  // namespace velmor
