#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/crash/crash_report.h"
#include "platform/crash/crash_sender.h"
#include "platform/engine/handled_errors.h"

namespace velmor {

class Engine;

struct CrashReporterSettings {
    std::filesystem::path folder;                    // where reports are written
    std::string collectUrl;                          // empty: reports are only written
    std::map<std::string, std::string> application;  // identifier, version, platform
};

// Records what went wrong in a run: every error the engine caught (a script error with its
// traceback, a host exception) and what a script reports itself, each with the last log
// lines, the device and the application. Each report is a file "<time>-<id>.json" in the
// folder, written whole; with a collection address it is sent from the frame (CrashSender),
// and the reports an earlier run left unsent go first. Nothing is recorded before Configure,
// nothing is sent without an address, and every text goes through SecretTexts::Redact.
//
// The same error at the same place is reported once per run, and a run writes at most
// kMaxReports reports, so a hook that fails every frame fills neither the disk nor the
// network. Fatal signals are not caught.
//
// One per engine, made on first use of Current() and stepped from its FrameBegin stage.
class CrashReporter {
  public:
    static constexpr size_t kLogLines = 50;
    static constexpr int kMaxReports = 50;

    static CrashReporter& Current();

    explicit CrashReporter(Engine& engine);
    ~CrashReporter();
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;

    // Makes the folder and, with an address, queues the reports found there unsent.
    void Configure(CrashReporterSettings settings);
    bool configured() const { return !settings_.folder.empty(); }
    const std::filesystem::path& folder() const { return settings_.folder; }

    // Writes a report; gives its file, or "" when none was written (not configured, a
    // repeat, over the limit, or the file could not be written, which is logged).
    std::string Report(const std::string& kind, const std::string& where,
                       const std::string& message, const std::string& traceback);
    // A line for the reports' log, as the engine's log lines are kept.
    void AddLogLine(LogSeverity severity, const std::string& line);
    LogSeverity minimumSeverity() const { return minimum_; }
    void set_minimumSeverity(LogSeverity severity) { minimum_ = severity; }
    void SetUserId(std::string id) { userId_ = std::move(id); }
    void SetUserValue(const std::string& key, std::string value) {
        values_[key] = std::move(value);
    }

    const std::string& lastReport() const { return last_; }
    int reportsWritten() const { return written_; }
    // Reports still to send in this run.
    int pendingSends() const { return sender_ ? sender_->pending() : 0; }
    // The folder's reports, sent (".sent"), refused (".refused") or not, by name.
    std::vector<std::string> ReportFiles() const;

    void Step(double seconds);

  private:
    void OnCaught(const HandledError& error);
    std::string NewId();

    CrashReporterSettings settings_;
    std::optional<CrashSender> sender_;
    std::deque<std::string> lines_;
    LogSeverity minimum_ = LogSeverity::Info;
    std::string userId_;
    std::map<std::string, std::string> values_;
    std::set<std::string> seen_;
    std::string last_;
    int written_ = 0;
    int counter_ = 0;
    int logHandler_ = 0;
    int errorListener_ = 0;
};

}  // namespace velmor
