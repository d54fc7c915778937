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
    env.Class<LuaEnv>("LuaEnv").Doc("The script state the game runs in; scripts only pass it on.");
    env.Class<LuaInstance>("LuaInstance")
        .Doc("Hosts the main script: gives it the start-up values, runs it, drives its hooks.")
        .Base<Component>()
        .AddableComponent()
        .StaticProperty("luaEnv", &SharedEnv, &SetSharedEnv)
        .Doc("The one script state, shared with every script component; nil once it is gone.")
        .Method("CallFunc", &LuaInstance::CallFunc)
        .Doc("Calls the main script's function of that name with one text, if there is one.")
        .Method("GCLua", &LuaInstance::GCLua)
        .Doc("Frees at once all script memory that nothing reaches any more.")
        .Method("DoLoginOver", &LuaInstance::DoLoginOver)
        .Doc("Calls onLoginAssetsLoaded, once: later calls do nothing.")
        .Method("BackToVersionCheck", &LuaInstance::BackToVersionCheck)
        .Doc("Tears the game down and starts the boot again, from the version check.")
        .Field("luaScript", &LuaInstance::luaScript)
        .Doc("Module name of the main script (\"Main\").")
        .Field("serverListUrl", &LuaInstance::serverListUrl)
        .Doc("Address of the server list, from the remote version record.")
        .Field("noticeUrl", &LuaInstance::noticeUrl)
        .Doc("Address of the notice board, from the remote version record.")
        .Field("version", &LuaInstance::version)
        .Doc("The version of the game's resources, after any update.")
        .Field("isHexie", &LuaInstance::isHexie)
        .Doc("Whether alternate-content mode is on for this run.")
        .Field("platformId", &LuaInstance::platformId)
        .Doc("Platform identifier of this build.")
        .Field("originalVersion", &LuaInstance::originalVersion)
        .Doc("Version of the installed package.")
        .Field("serverGroup", &LuaInstance::serverGroup)
        .Doc("Server group, from the remote version record.")
        .Field("sdkSystem", &LuaInstance::sdkSystem)
        .Doc("Which channel SDK family the build uses.")
        .Field("isRelease", &LuaInstance::isRelease)
        .Doc("Whether this is a release build.")
        .Field("luaHotfix", &LuaInstance::luaHotfix)
        .Doc("Text the hot-fix server sent for the scripts; empty when there was none.")
        .Field("onLoginAssetsLoaded", &LuaInstance::onLoginAssetsLoaded)
        .Doc("Function without arguments that DoLoginOver calls once.")
        .Field("fitScreen", &LuaInstance::fitScreen)
        .Doc("How the game's UI panels are fitted to the screen.")
        .Field("designWidth", &LuaInstance::designWidth)
        .Doc("Width in pixels the UI was designed for.")
        .Field("designHeight", &LuaInstance::designHeight)
        .Doc("Height in pixels the UI was designed for.");
}

}  // namespace velmor
