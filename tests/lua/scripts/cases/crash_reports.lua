-- The crash reporter: script errors the engine caught and reports of the scripts' own, each a
-- file in the data folder with the traceback, the last log lines, the device and the version.
-- The suite runs without a collection address, so nothing is sent.
local t = require("testing")

local function waitFor(done, frames)
    for _ = 1, frames do
        if done() then
            return true
        end
        coroutine.yield()
    end
    return done()
end

local function lastReport()
    return Json.FromJson(File.ReadAllText(CrashReporter.lastReport))
end

local function explode()
    error("boom in a timer")
end

local function contains(text, part)
    return type(text) == "string" and text:find(part, 1, true) ~= nil
end

return {
    {"a script error in a callback is written as a report with its traceback", function()
        t.truthy(CrashReporter.configured, "the shell configures it")
        Log.Info("crash-suite: the line before")
        local before = CrashReporter.reportsWritten
        TimerScheduler.Once(0, function() explode() end)
        t.truthy(waitFor(function() return CrashReporter.reportsWritten > before end, 10))
        t.equal(Path.GetDirectoryName(CrashReporter.lastReport), CrashReporter.folder)
        local report = lastReport()
        t.equal(report.kind, "script error")
        t.equal(report.where, "a timer callback")
        t.truthy(contains(report.message, "boom in a timer"), "the message")
        t.truthy(contains(report.traceback, "explode"), "the traceback names the function")
        t.truthy(contains(report.traceback, "cases.crash_reports"), "and the script")
        local log = table.concat(report.log, "\n")
        t.truthy(contains(log, "crash-suite: the line before"), "the log lines before it")
        t.truthy(contains(log, "A timer callback failed"), "and its own line")
        t.truthy(#report.device.os > 0, "the device")
        t.equal(report.application.identifier, Application.identifier)
        t.equal(report.application.version, Application.version)
        t.equal(CrashReporter.pendingSends, 0, "no address, nothing to send")
    end},

    {"the same error at the same place is reported once", function()
        local before = CrashReporter.reportsWritten
        local fired = 0
        for _ = 1, 2 do
            TimerScheduler.Once(0, function() fired = fired + 1; explode() end)
        end
        t.truthy(waitFor(function() return fired == 2 end, 10))
        coroutine.yield()
        t.equal(CrashReporter.reportsWritten, before)
    end},

    {"a script's own report carries its traceback, user and log lines by severity", function()
        CrashReporter.SetUserId("player-7")
        CrashReporter.SetUserValue("stage", "3-2")
        CrashReporter.minimumSeverity = LogSeverity.Warning
        CrashReporter.Log(LogSeverity.Debug, "crash-suite: too small to keep")
        CrashReporter.Log(LogSeverity.Error, "crash-suite: kept")
        CrashReporter.minimumSeverity = LogSeverity.Info
        local file = CrashReporter.ReportException("a state the game cannot go on from",
                                                   debug.traceback("where it was found"))
        t.equal(file, CrashReporter.lastReport)
        local report = lastReport()
        t.equal(report.kind, "reported")
        t.truthy(contains(report.traceback, "where it was found"))
        t.equal(report.userId, "player-7")
        t.equal(report.userValues.stage, "3-2")
        local log = table.concat(report.log, "\n")
        t.truthy(contains(log, "crash-suite: kept"))
        t.equal(contains(log, "too small to keep"), false)
        t.equal(LogSeverity("Exception"), LogSeverity.Exception)
        local files = CrashReporter.ReportFiles()
        t.truthy(files.Count >= 2)
        CrashReporter.SetUserId("")
    end},
}
