/*
 * Captures log output for tests by replacing the log sink for the lifetime of one object. Text and
 * type of a line are stored at the same index of two vectors.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/log.h"

namespace velmor::test {

// Collects the log lines written while it lives, instead of printing them.
class LogLines {
  public:
    LogLines() {
        Log::SetSink([this](LogType type, std::string_view line) {
            lines_.emplace_back(line);
            types_.push_back(type);
        });
    }
    ~LogLines() { Log::SetSink(nullptr); }
    // The sink holds a pointer to this object, so a copy would not receive lines, and its
    // destructor would remove the sink early.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<LogType>& types() const { return types_; }
    void Clear() {
        lines_.clear();
        types_.clear();
    }
    // Matches a whole line exactly, whereas Mentions finds text anywhere within a line.
    bool Has(std::string_view line) const {
        return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
    }
    bool Mentions(std::string_view text) const {
        return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

  private:
    std::vector<std::string> lines_;
    std::vector<LogType> types_;
};

}  // namespace velmor::test
