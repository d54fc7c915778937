#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>

namespace velmor {

// A file that could not be written; the message names the file and the cause.
class FileWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Replaces the file at `path` so that a reader (or the next start after a kill)
// finds either the old content or the new one, never a torn file: the bytes go to
// a fresh temporary file in the same folder, which is flushed to disk and renamed
// over the target; the folder is then synced so the rename itself is durable.
// The folder must exist. Throws FileWriteError; the target is untouched then.
void ReplaceFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);
void ReplaceFileAtomically(const std::filesystem::path& path, std::string_view text);

}  // namespace velmor
