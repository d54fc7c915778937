#include "platform/lua/lua_bindings.h"
#include "script/lua_instance.h"
#include "script/registrations_lua.h"

namespace velmor {

namespace {

// Scripts see the state they run in without owning it: a script-held owner
// would keep its own state open for ever.
LuaEnv* SharedEnv() {
    return LuaInstance::luaEnv.get();
}

void SetSharedEnv(LuaEnv* env) {
    LuaInstance::luaEnv = env ? env->shared_from_this() : nullptr;
}

}  // namespace

void RegisterLuaInstance(LuaEnv& env) {
    env.Class<LuaEnv>("LuaEnv");
    env.Class<LuaInstance>("LuaInstance")
        .Base<Component>()
        .AddableComponent()
        .StaticProperty("luaEnv", &SharedEnv, &SetSharedEnv)
        .Method("CallFunc", &LuaInstance::CallFunc)
        .Method("GCLua", &LuaInstance::GCLua)
        .Method("DoLoginOver", &LuaInstance::DoLoginOver)
        .Method("BackToVersionCheck", &LuaInstance::BackToVersionCheck)
        .Field("luaScript", &LuaInstance::luaScript)
        .Field("serverListUrl", &LuaInstance::serverListUrl)
        .Field("noticeUrl", &LuaInstance::noticeUrl)
        .Field("version", &LuaInstance::version)
        .Field("isHexie", &LuaInstance::isHexie)
        .Field("platformId", &LuaInstance::platformId)
        .Field("originalVersion", &LuaInstance::originalVersion)
        .Field("serverGroup", &LuaInstance::serverGroup)
        .Field("sdkSystem", &LuaInstance::sdkSystem)
        .Field("isRelease", &LuaInstance::isRelease)
        .Field("luaHotfix", &LuaInstance::luaHotfix)
        .Field("onLoginAssetsLoaded", &LuaInstance::onLoginAssetsLoaded)
        .Field("fitScreen", &LuaInstance::fitScreen)
        .Field("designWidth", &LuaInstance::designWidth)
        .Field("designHeight", &LuaInstance::designHeight);
}

}  // namespace velmor
