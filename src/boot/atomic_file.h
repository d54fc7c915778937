#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace velmor {

// A file that could not be written; the message names the file and the cause.
class FileWriteError : public std::runtime_error {
  public:
    explicit FileWriteError(const std::string& message, std::error_code code = {})
        : std::runtime_error(message), code_(code) {}
    // The system's reason (a full disk, a folder in the way), when one is known.
    std::error_code code() const { return code_; }

  private:
    std::error_code code_;
};

enum class Durability {
    // On disk when the call returns: the file is flushed before the rename and the
    // folder after it.
    Synced,
    // Written back in the background; a later SyncFileSystem makes a whole batch of
    // replacements durable at the cost of one flush.
    Deferred,
};

// Replaces the file at `path` so that a reader (or the next start after a kill)
// finds either the old content or the new one, never a torn file: the bytes go to
// a fresh temporary file in the same folder, which is renamed over the target.
// The folder must exist. Throws FileWriteError; the target is untouched then.
void ReplaceFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                           Durability durability = Durability::Synced);
void ReplaceFileAtomically(const std::filesystem::path& path, std::string_view text,
                           Durability durability = Durability::Synced);

// Flushes everything written to the file system that holds the folder (deferred
// replacements included) to disk. Throws FileWriteError.
void SyncFileSystem(const std::filesystem::path& folder);

}  // namespace velmor
