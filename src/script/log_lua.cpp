#include "platform/engine/log.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterLog(LuaEnv& env) {
    env.Class<Log>("Log")
        .StaticMethod("Info", [](const std::string& line) { Log::Info(line); })
        .StaticMethod("Warning", [](const std::string& line) { Log::Warning(line); })
        .StaticMethod("Error", [](const std::string& line) { Log::Error(line); });
}

}  // namespace velmor
