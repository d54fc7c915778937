#pragma once

#include <stdexcept>

namespace velmor {

// A file that cannot be read or written; the message names the file and the reason.
class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace velmor
