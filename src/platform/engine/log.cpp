/*
 * Sends each log line to the file, the sink or stderr at once, on the thread that wrote it, then
 * raises the message event. On the main thread the handlers run straight away; a line from another
 * thread is queued until DeliverPending. Output and event state have separate mutexes, so
 * registering handlers does not wait for file writes.
 */
#include "platform/engine/log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/engine/main_thread.h"

namespace velmor {

namespace {

struct PendingMessage {
    std::string text;
    LogType type;
};

struct LogState {
    std::mutex sinkMutex;
    Log::Sink sink;
    std::shared_ptr<FILE> file;

    // Guards the three members below it; sinkMutex guards the sink and the file.
    std::mutex handlerMutex;
    std::vector<std::pair<int, Log::Handler>> handlers;
    int nextHandlerId = 1;
    std::vector<PendingMessage> pending;
};

// Built on first use, so logging works even during the start-up of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

void WriteToSink(LogType type, std::string_view line) {
    auto& s = State();
    // Held while the sink runs, so a sink must not log or call SetSink: that would lock the same
    // non-recursive mutex again.
    std::lock_guard lock(s.sinkMutex);
    if (s.file || !s.sink) {
        FILE* out = s.file ? s.file.get() : stderr;
        std::string formatted = FormatLogLine(type, line);
        formatted.push_back('\n');
        std::fwrite(formatted.data(), 1, formatted.size(), out);
        std::fflush(out);
    }
    if (s.sink)
        s.sink(type, line);
}

// Calls a copy of the list with the lock released, so a handler may log, or add and remove
// handlers. One removed during the event can still get this message.
void RaiseEvent(const std::string& text, LogType type) {
    std::vector<Log::Handler> handlers;
    {
        std::lock_guard lock(State().handlerMutex);
        for (auto& [id, handler] : State().handlers)
            handlers.push_back(handler);
    }
    for (auto& handler : handlers)
        handler(text, std::string(), type);
}

}  // namespace

std::string FormatLogLine(LogType type, std::string_view line) {
    switch (type) {
        case LogType::Warning:
            return "warning: " + std::string(line);
        case LogType::Error:
            return "error: " + std::string(line);
        case LogType::Info:
            break;
    }
    return std::string(line);
}

void Log::Info(std::string_view line) {
    Write(LogType::Info, line);
}
void Log::Warning(std::string_view line) {
    Write(LogType::Warning, line);
}
void Log::Error(std::string_view line) {
    Write(LogType::Error, line);
}

void Log::Write(LogType type, std::string_view line) {
    WriteToSink(type, line);
    if (IsMainThread()) {
        RaiseEvent(std::string(line), type);
        return;
    }
    std::lock_guard lock(State().handlerMutex);
    // With no handler registered the event is dropped, so the queue does not grow unread.
    if (!State().handlers.empty())
        State().pending.push_back({std::string(line), type});
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(State().sinkMutex);
    State().sink = std::move(sink);
}

void Log::SetFile(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "a");
    // Checked before the state is touched: on failure the previous file stays in use.
    if (!file)
        throw std::runtime_error("cannot open the log file " + path);
    std::lock_guard lock(State().sinkMutex);
    State().file = std::shared_ptr<FILE>(file, std::fclose);
}

void Log::CloseFile() {
    std::lock_guard lock(State().sinkMutex);
    State().file.reset();
}

int Log::AddMessageHandler(Handler handler) {
    std::lock_guard lock(State().handlerMutex);
    int id = State().nextHandlerId++;
    State().handlers.emplace_back(id, std::move(handler));
    return id;
}

void Log::RemoveMessageHandler(int id) {
    std::lock_guard lock(State().handlerMutex);
    std::erase_if(State().handlers, [id](const auto& entry) { return entry.first == id; });
}

// Runs the handlers on the calling thread, so it belongs on the main thread. Lines queued
// meanwhile wait for the next call.
void Log::DeliverPending() {
    std::vector<PendingMessage> pending;
    {
        std::lock_guard lock(State().handlerMutex);
        pending.swap(State().pending);
    }
    for (auto& message : pending)
        RaiseEvent(message.text, message.type);
}

}  // namespace velmor
