#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmor {

// A file that cannot be read or written; the message names the file and the reason.
class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The whole content of the file, byte for byte.
std::string ReadTextFile(const std::filesystem::path& file);

// Replaces the file whole: the content goes to a temporary file beside it, is synced
// and renamed over the target, so a reader finds the old content or the new, never a part.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace velmor
