#include "devtools/log_writer_lua.h"

#include "devtools/log_writer.h"
#include "platform/lua/lua_bindings.h"

namespace velmor {

// Needs Component registered first.
void RegisterLogWriter(LuaEnv& env) {
    env.Class<LogWriter>("LogWriter")
        .Base<Component>()
        .AddableComponent()
        .StaticProperty("LOG_FILE_NAME", [] { return LogWriter::LOG_FILE_NAME; })
        .Method("LogStart", &LogWriter::LogStart)
        .Property("isLogging", &LogWriter::isLogging)
        .Property("file", [](LogWriter& writer) { return writer.file().string(); });
}

}  // namespace velmor
