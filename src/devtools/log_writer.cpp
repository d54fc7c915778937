/*
 * Connects the engine's log to a file through a message handler. LogStart opens the file and
 * registers the handler, OnLogMessage writes each message, and LogStop undoes both; an open writer
 * means logging is on.
 */
#include "devtools/log_writer.h"

#include <cerrno>
#include <cstring>

#include "platform/base/file_error.h"
#include "platform/base/utf8.h"
#include "platform/engine/application.h"

namespace velmor {

void LogWriter::LogStart() {
    // Drops the earlier handler, or each message would be written twice.
    LogStop();
    fileInfo = std::filesystem::path(Application::persistentDataPath()) / LOG_FILE_NAME;
    // Kept local until it has opened, so a failed start leaves logging off.
    auto writer = std::make_unique<std::ofstream>(
        fileInfo, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!*writer)
        throw FileError("cannot open the log file " + fileInfo.string() + ": " +
                        std::strerror(errno));
    _writer = std::move(writer);
    // The weak pointer lets the handler skip a component that is gone without keeping it alive.
    handlerId_ = Log::AddMessageHandler(
        [self = weak_from_this(), this](const std::string& condition, const std::string&, LogType) {
            if (self.lock())
                OnLogMessage(condition);
        });
}

void LogWriter::OnLogMessage(const std::string& condition) {
    if (!_writer)
        return;
    const std::string line = condition + "\n";
    const std::string text =
        utf8::DecodeLossy({reinterpret_cast<const uint8_t*>(line.data()), line.size()});
    _writer->write(text.data(), static_cast<std::streamsize>(text.size()));
    _writer->flush();
    if (*_writer)
        return;
    // Stop first: the error line must not come back to this writer.
    LogStop();
    Log::Error("cannot write the log file " + fileInfo.string() + "; it is no longer written");
}

void LogWriter::LogStop() {
    if (!_writer)
        return;
    Log::RemoveMessageHandler(handlerId_);
    _writer.reset();
}

}  // namespace velmor
