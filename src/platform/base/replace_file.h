#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/file_error.h"

namespace velmor {

// How far a replacement is on disk when the call returns.
enum class Durability {
    // The content is flushed before the rename; the rename itself may still be lost.
    Data,
    // The content is flushed before the rename and the folder after it.
    DataAndFolder,
};

struct FileWriteOptions {
    Durability durability = Durability::DataAndFolder;
    mode_t mode = 0644;
    // Otherwise the folder must exist.
    bool createFolders = false;
};

// Replaces the file at `path` so that a reader (or the next start after a kill) finds the
// old content or the new one, never a torn file: the bytes go to a fresh temporary file in
// the same folder, ".NAME.velmor-tmp-XXXXXX", which is renamed over the target. Throws
// FileError naming the file; the target is untouched then and no temporary file is left.
void ReplaceFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                 const FileWriteOptions& options = {});
void ReplaceFile(const std::filesystem::path& path, std::string_view text,
                 const FileWriteOptions& options = {});

// The steps of ReplaceFile apart, for files that must all be written before any is named:
// the content is written (and flushed as the options say) under the temporary name at once,
// and the file gets its name later. The temporary file goes away unless it was renamed.
class PendingFile {
  public:
    PendingFile(const std::filesystem::path& target, std::string_view text,
                const FileWriteOptions& options = {});
    PendingFile(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                const FileWriteOptions& options = {});
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Renames the file over the target.
    void Replace();
    // Gives the file its name only while the name is free: an existing file is never
    // replaced (FileError).
    void CreateNew();

  private:
    void SyncFolderIfAsked() const;

    std::filesystem::path target_;
    FileWriteOptions options_;
    std::string name_;
    bool renamed_ = false;
};

// The mkstemp template of a temporary file beside `target`: ".NAME.velmor-tmp-XXXXXX" in
// the target's folder. Whatever writes a file in place of another starts from it.
std::string TemporaryNameTemplate(const std::filesystem::path& target);

// Whether a file name is that of one of the temporary files above, left by a process that
// was killed while it wrote.
bool IsReplacementTemporary(std::string_view fileName);

// What RemoveStaleTemporaries did.
struct StaleTemporarySweep {
    std::vector<std::filesystem::path> removed;
    // One line per file or folder that could not be removed or read.
    std::vector<std::string> failures;
};

// Removes the files named as IsReplacementTemporary in the folder and every folder below it
// (symbolic links are not followed), and nothing else. Only for a start-up, before anything
// of this process writes there: a temporary file being written is not told from a stale one.
StaleTemporarySweep RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace velmor
