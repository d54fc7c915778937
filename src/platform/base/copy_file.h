#pragma once

#include <sys/types.h>

#include <filesystem>

#include "platform/base/file_error.h"
#include "platform/base/open_file.h"
#include "platform/base/replace_file.h"

namespace velmor {

// Copies `source` over `target` the way ReplaceFile writes: into a fresh temporary file
// beside the target, renamed over it once whole, so a reader finds the old file or the whole
// copy, never part of it. The bytes move inside the kernel (copy_file_range) where the file
// systems allow it, and through large reads and writes where not (another file system, an
// old kernel). Nothing is flushed: the caller gets the copy's descriptor, still open, to
// hand to a DurabilityWorker (a copy that is removed soon after may never reach the disk).
// Throws FileError naming the file; the target is untouched then and no temporary file is
// left.
OpenFile CopyFileInto(const std::filesystem::path& source, const std::filesystem::path& target,
                      mode_t mode = 0644);

// The same, flushed as the options say before it returns.
void CopyFileOver(const std::filesystem::path& source, const std::filesystem::path& target,
                  const FileWriteOptions& options = {});

}  // namespace velmor
