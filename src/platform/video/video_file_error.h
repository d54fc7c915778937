#pragma once

#include <stdexcept>

namespace velmor {

// A video file that cannot be read or decoded; the message names the file.
class VideoFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace velmor
