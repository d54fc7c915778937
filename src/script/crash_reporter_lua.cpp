/*
 * Gives Lua scripts access to the process's current crash reporter: they can write a report, add
 * log lines, set the values that go with reports and read the reporter's state. Every entry is
 * static on the Lua side and forwards to the object that Reporter() returns, so scripts never hold
 * a reporter themselves. The bindings keep no state; whatever a script sets lives in the reporter.
 */
#include "platform/crash/crash_reporter.h"
#include "platform/lua/lua_bindings.h"
#include "script/libraries_lua.h"

namespace velmor {

namespace {

// Called inside each lambda and not once at registration, so a binding uses whichever reporter is
// current when the script makes the call.
CrashReporter& Reporter() {
    return CrashReporter::Current();
}

}  // namespace

void RegisterCrashReporter(LuaEnv& env) {
    // The severities are listed by name, so an enumerator added to LogSeverity stays unknown to
    // scripts until it gets a line here.
    env.Enum<LogSeverity>("LogSeverity")
        .Doc("How grave a log line is, from Verbose up to Exception.")
        .Value("Verbose", LogSeverity::Verbose)
        .Value("Debug", LogSeverity::Debug)
        .Value("Info", LogSeverity::Info)
        .Value("Warning", LogSeverity::Warning)
        .Value("Error", LogSeverity::Error)
        .Value("Exception", LogSeverity::Exception);
    env.Class<CrashReporter>("CrashReporter")
        .Doc("Records errors of the run as report files, with the last log lines, and sends them.")
        .StaticMethod(
            "ReportException",
            [](const std::string& message, const std::string& traceback, const std::string& where) {
                // The order changes here: scripts pass message, traceback, where, but Report takes
                // the place before the message. All are strings, so a swap would still compile.
                // With the defaults, ReportException("x") becomes Report("reported", "script",
                // "x", "").
                return Reporter().Report("reported", where, message, traceback);
            },
            Defaults(std::string(), std::string("script")))
        .Doc("Writes a report of the message, traceback and place; gives its file, or \"\".")
        .StaticMethod("Log", [](LogSeverity severity,
                                const std::string& line) { Reporter().AddLogLine(severity, line); })
        .Doc("Adds a line to the log that reports carry, when at or above minimumSeverity.")
        .StaticProperty(
            "minimumSeverity", [] { return Reporter().minimumSeverity(); },
            [](LogSeverity severity) { Reporter().set_minimumSeverity(severity); })
        .Doc("The least severity of the log lines that reports keep (Info at first).")
        .StaticMethod("SetUserId", [](const std::string& id) { Reporter().SetUserId(id); })
        .Doc("Sets the player id that reports carry.")
        .StaticMethod("SetUserValue",
                      [](const std::string& key, const std::string& value) {
                          Reporter().SetUserValue(key, value);
                      })
        .Doc("Sets a named value that reports carry.")
        .StaticProperty("configured", [] { return Reporter().configured(); })
        .Doc("Whether the shell has set up reporting; nothing is recorded before.")
        .StaticProperty("folder", [] { return Reporter().folder().string(); })
        .Doc("The folder the reports are written to.")
        .StaticProperty("lastReport", [] { return Reporter().lastReport(); })
        .Doc("The file of the last report written, or \"\".")
        .StaticProperty("reportsWritten", [] { return Reporter().reportsWritten(); })
        .Doc("How many reports this run has written.")
        .StaticProperty("pendingSends", [] { return Reporter().pendingSends(); })
        .Doc("How many reports are still to be sent in this run.")
        .StaticMethod("ReportFiles", [] { return Reporter().ReportFiles(); })
        .Doc("The paths of the files in the report folder (sent, refused or not), sorted.");
}

}  // namespace velmor
