#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velmor {

enum class LogType { Info, Warning, Error };

// The engine's log. Lines go to the file and the sink (stderr when there is
// neither) as given, one per event; the message event reaches its handlers on the
// main thread (lines written on a worker are delivered at the start of the next frame).
class Log {
  public:
    using Sink = std::function<void(LogType, std::string_view)>;
    using Handler =
        std::function<void(const std::string& text, const std::string& stackTrace, LogType type)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogType type, std::string_view line);

    // Replaces the sink; an empty sink restores stderr (unless a file takes the lines).
    static void SetSink(Sink sink);
    // Writes every line to the file at path too (appending), and no more to stderr; the
    // sink, when set, still gets them. Throws when the file cannot be opened.
    static void SetFile(const std::string& path);
    // Stops writing to the file.
    static void CloseFile();

    static int AddMessageHandler(Handler handler);
    static void RemoveMessageHandler(int id);
    // Delivers the message events of lines written on worker threads.
    static void DeliverPending();
};

// Standard sink line: the text, with "warning: " or "error: " before the others' lines.
std::string FormatLogLine(LogType type, std::string_view line);

}  // namespace velmor
