/*
 * Collects recent log lines and caught errors of the current engine and writes each new error to
 * its own JSON file. The constructor hooks into the log and the handled errors, so lines gather
 * even before Configure, while Report writes nothing until a folder is set. Report builds the
 * record, replaces the file whole and hands its path to the sender, if there is one. Step, run
 * from the frame, drives the sending.
 */
#include "platform/crash/crash_reporter.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/base/replace_file.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_slot.h"
#include "platform/engine/log.h"

namespace velmor {

namespace fs = std::filesystem;

namespace {

// The slot holds weak pointers, so it does not by itself keep a reporter alive.
EngineSlot<std::weak_ptr<CrashReporter>>& Reporters() {
    static EngineSlot<std::weak_ptr<CrashReporter>> reporters;
    return reporters;
}

LogSeverity SeverityOf(LogType type) {
    switch (type) {
        case LogType::Warning:
            return LogSeverity::Warning;
        case LogType::Error:
            return LogSeverity::Error;
        case LogType::Info:
            break;
    }
    return LogSeverity::Info;
}

std::string UtcNow(const char* format) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The longest format used here gives 20 characters and the closing null, which fits.
    char text[32];
    std::strftime(text, sizeof text, format, &utc);
    return text;
}

// Four digits, so that the names of one run sort in the order they were written.
std::string Padded(int counter) {
    // 7 becomes "0007" and 12345 stays as it is; the size test keeps the unsigned subtraction from
    // wrapping.
    std::string digits = std::to_string(counter);
    return std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

}  // namespace

CrashReporter& CrashReporter::Current() {
    return EngineService(
        Reporters(), FrameStage::FrameBegin,
        [](Engine& engine) { return std::make_shared<CrashReporter>(engine); },
        [](CrashReporter& reporter, Engine& engine) {
            // Unscaled time keeps the sender's retry waits in real seconds when the game is slowed
            // or stopped.
            reporter.Step(engine.clock().unscaledDeltaTime());
        });
}

CrashReporter::CrashReporter(Engine&) {
    // Both callbacks capture this, so the destructor has to remove them before the object goes.
    logHandler_ =
        Log::AddMessageHandler([this](const std::string& text, const std::string&, LogType type) {
            AddLogLine(SeverityOf(type), text);
        });
    errorListener_ =
        HandledErrors::AddListener([this](const HandledError& error) { OnCaught(error); });
}

CrashReporter::~CrashReporter() {
    Log::RemoveMessageHandler(logHandler_);
    HandledErrors::RemoveListener(errorListener_);
}

void CrashReporter::Configure(CrashReporterSettings settings) {
    // Throws when the folder cannot be made, before any member has changed, so an earlier
    // configuration stays in force.
    fs::create_directories(settings.folder);
    settings_ = std::move(settings);
    // Destroying the old sender drops its queue and disposes a request still running.
    sender_.reset();
    if (settings_.collectUrl.empty())
        return;
    sender_.emplace(settings_.collectUrl);
    sender_->QueueUnsent(settings_.folder);
}

std::string CrashReporter::Report(const std::string& kind, const std::string& where,
                                  const std::string& message, const std::string& traceback) {
    // The order matters: the error is remembered only once the first two tests pass, so one that
    // came before Configure can still be reported later. The traceback is not part of the key, so
    // the same message at the same place counts as a repeat even when reached by another path.
    if (!configured() || written_ >= kMaxReports ||
        !seen_.insert(kind + '\n' + where + '\n' + message).second)
        return "";
    CrashReport report;
    report.id = NewId();
    report.time = UtcNow("%Y-%m-%dT%H:%M:%SZ");
    report.kind = kind;
    report.where = where;
    report.message = message;
    report.traceback = traceback;
    report.log.assign(lines_.begin(), lines_.end());
    report.userId = userId_;
    report.userValues = values_;
    report.device = DeviceDescription();
    report.application = settings_.application;
    fs::path file = settings_.folder / (report.id + ".json");
    try {
        ReplaceFile(file, report.ToJson(), {Durability::Data, 0600, true});
    } catch (const std::exception& e) {
        Log::Error(std::string("a crash report could not be written: ") + e.what());
        return "";
    }
    // Counted only after the write succeeded, so a failed write does not use up the limit.
    ++written_;
    last_ = file.string();
    Log::Info("crash report written: " + last_);
    if (sender_)
        sender_->Queue(file);
    return last_;
}

void CrashReporter::AddLogLine(LogSeverity severity, const std::string& line) {
    // Compares by the order of the LogSeverity enumerators, which must stay from least to most
    // serious.
    if (severity < minimum_)
        return;
    lines_.push_back(line);
    if (lines_.size() > kLogLines)
        lines_.pop_front();
}

std::vector<std::string> CrashReporter::ReportFiles() const {
    std::vector<std::string> files;
    if (!configured())
        return files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list and no exception.
    for (const auto& entry : fs::directory_iterator(settings_.folder, error))
        if (entry.is_regular_file())
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

void CrashReporter::Step(double seconds) {
    if (sender_)
        sender_->Step(seconds);
}

void CrashReporter::OnCaught(const HandledError& error) {
    Report(error.scriptError ? "script error" : "host exception", error.where, error.message,
           error.traceback);
}

std::string CrashReporter::NewId() {
    // For example "20240314T170607Z-4321-0001": the process number separates two runs within one
    // second, the counter the reports of one run.
    return UtcNow("%Y%m%dT%H%M%SZ") + "-" + std::to_string(getpid()) + "-" + Padded(++counter_);
}

}  // namespace velmor
