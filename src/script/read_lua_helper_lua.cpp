#include "platform/lua/lua_bindings.h"
#include "script/read_lua_helper.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterReadLuaHelper(LuaEnv& env) {
    env.Class<ReadLuaHelper>("ReadLuaHelper")
        .StaticMethod(
            "GetStrFromFile",
            [](const std::string& fileName) { return ReadLuaHelper::GetStrFromFile(fileName); })
        .StaticMethod("getStreamingPath", &ReadLuaHelper::getStreamingPath)
        .StaticField("hxConfigs", &ReadLuaHelper::hxConfigs);
}

}  // namespace velmor
