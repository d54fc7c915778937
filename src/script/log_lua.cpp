#include "platform/engine/log.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterLog(LuaEnv& env) {
    env.Class<Log>("Log")
        .Doc("The shell's log: each call writes one line.")
        .StaticMethod("Info", [](const std::string& line) { Log::Info(line); })
        .Doc("Writes an information line to the log.")
        .StaticMethod("Warning", [](const std::string& line) { Log::Warning(line); })
        .Doc("Writes a warning line to the log.")
        .StaticMethod("Error", [](const std::string& line) { Log::Error(line); })
        .Doc("Writes an error line to the log.");
}

}  // namespace velmor
