/*
 * Makes the log writer available to Lua scripts as a component they can add, start and query. No
 * stop call is bound: a started log ends when the component is destroyed or a write fails.
 */
#include "devtools/log_writer_lua.h"

#include "devtools/log_writer.h"
#include "platform/lua/lua_bindings.h"

namespace velmor {

// Needs Component registered first.
void RegisterLogWriter(LuaEnv& env) {
    // Each Doc describes the entry chained just before it, so keep the two together.
    env.Class<LogWriter>("LogWriter")
        .Doc("Copies every log message, one a line, into a file in the writable data folder.")
        .Base<Component>()
        .AddableComponent()
        .StaticProperty("LOG_FILE_NAME", [] { return LogWriter::LOG_FILE_NAME; })
        .Doc("The log file's name, \"gameLog.log\".")
        .Method("LogStart", &LogWriter::LogStart)
        .Doc("Starts writing the log into the file, emptied first, or afresh when already on.")
        .Property("isLogging", &LogWriter::isLogging)
        .Doc("Whether the log is being written into the file.")
        .Property("file", [](LogWriter& writer) { return writer.file().string(); })
        .Doc("The log file's path, empty before LogStart.");
}

}  // namespace velmor
