#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/log.h"

namespace velmor {

// Copies every message of the engine's log, one per line, into "gameLog.log" in the
// application's data directory once LogStart is called; each start empties the file.
// Each line is flushed as it is written, so a crash loses at most the one in flight.
class LogWriter : public Component {
  public:
    static inline const std::string LOG_FILE_NAME = "gameLog.log";

    // Switches file logging on; called again while on, it starts the file afresh.
    // Throws FileError when the file cannot be opened.
    void LogStart();

    bool isLogging() const { return _writer != nullptr; }
    const std::filesystem::path& file() const { return fileInfo; }

  protected:
    void OnDestroy() override { LogStop(); }

  private:
    void OnLogMessage(const std::string& condition);
    void LogStop();

    std::filesystem::path fileInfo;
    std::unique_ptr<std::ofstream> _writer;
    int handlerId_ = 0;
};

}  // namespace velmor
