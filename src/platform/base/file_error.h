#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace velmor {

// A file that cannot be read or written; the message names the file and the reason.
class FileError : public std::runtime_error {
  public:
    explicit FileError(const std::string& message, std::error_code code = {})
        : std::runtime_error(message), code_(code) {}
    // The system's reason (a full disk, a folder in the way), when one is known.
    std::error_code code() const { return code_; }

  private:
    std::error_code code_;
};

}  // namespace velmor
