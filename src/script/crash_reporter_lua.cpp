#include "platform/crash/crash_reporter.h"
#include "platform/lua/lua_bindings.h"
#include "script/libraries_lua.h"

namespace velmor {

namespace {

CrashReporter& Reporter() {
    return CrashReporter::Current();
}

}  // namespace

void RegisterCrashReporter(LuaEnv& env) {
    env.Enum<LogSeverity>("LogSeverity")
        .Value("Verbose", LogSeverity::Verbose)
        .Value("Debug", LogSeverity::Debug)
        .Value("Info", LogSeverity::Info)
        .Value("Warning", LogSeverity::Warning)
        .Value("Error", LogSeverity::Error)
        .Value("Exception", LogSeverity::Exception);
    env.Class<CrashReporter>("CrashReporter")
        .StaticMethod(
            "ReportException",
            [](const std::string& message, const std::string& traceback, const std::string& where) {
                return Reporter().Report("reported", where, message, traceback);
            },
            Defaults(std::string(), std::string("script")))
        .StaticMethod("Log", [](LogSeverity severity,
                                const std::string& line) { Reporter().AddLogLine(severity, line); })
        .StaticProperty(
            "minimumSeverity", [] { return Reporter().minimumSeverity(); },
            [](LogSeverity severity) { Reporter().set_minimumSeverity(severity); })
        .StaticMethod("SetUserId", [](const std::string& id) { Reporter().SetUserId(id); })
        .StaticMethod("SetUserValue",
                      [](const std::string& key, const std::string& value) {
                          Reporter().SetUserValue(key, value);
                      })
        .StaticProperty("configured", [] { return Reporter().configured(); })
        .StaticProperty("folder", [] { return Reporter().folder().string(); })
        .StaticProperty("lastReport", [] { return Reporter().lastReport(); })
        .StaticProperty("reportsWritten", [] { return Reporter().reportsWritten(); })
        .StaticProperty("pendingSends", [] { return Reporter().pendingSends(); })
        .StaticMethod("ReportFiles", [] { return Reporter().ReportFiles(); });
}

}  // namespace velmor
