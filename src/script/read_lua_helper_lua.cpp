#include "platform/lua/lua_bindings.h"
#include "script/read_lua_helper.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterReadLuaHelper(LuaEnv& env) {
    env.Class<ReadLuaHelper>("ReadLuaHelper")
        .Doc("Reads the game's script modules from the data folder.")
        .StaticMethod(
            "GetStrFromFile",
            [](const std::string& fileName) { return ReadLuaHelper::GetStrFromFile(fileName); })
        .Doc("The source of a script module by name (\"Game.Net\"), or nil when it has no file.")
        .StaticMethod("getStreamingPath", &ReadLuaHelper::getStreamingPath)
        .Doc("The address of the asset folder inside the application package.")
        .StaticField("hxConfigs", &ReadLuaHelper::hxConfigs)
        .Doc("Config modules read from Configs_hx instead while alternate-content mode is on.");
}

}  // namespace velmor
