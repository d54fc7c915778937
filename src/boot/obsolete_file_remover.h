#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "boot/content_path.h"
#include "boot/records/manifest_list.h"

namespace velmor {

// Deletes the files of manifest entries that the new manifest no longer names,
// on a worker thread of its own so that the boot does not wait for the disk.
// Paths are read with "#" as "/"; one that would leave the storage root, and one
// that names a file of the shell's own, is refused. Every removal and every failure
// is logged; a failure does not stop the others. The list is kept in the removal
// record (kRemovalRecordName, written before the manifest that drops the files), so
// a removal cut short is finished by the next boot; the remover deletes the record
// once it has gone through the list. The destructor waits for the worker.
class ObsoleteFileRemover {
  public:
    ObsoleteFileRemover(std::filesystem::path storageRoot, std::vector<ManifestConfig> entries);
    ~ObsoleteFileRemover();
    ObsoleteFileRemover(const ObsoleteFileRemover&) = delete;
    ObsoleteFileRemover& operator=(const ObsoleteFileRemover&) = delete;

    bool finished() const { return finished_.load(std::memory_order_acquire); }

    // Replaces the removal record with these entries.
    static void WriteRecord(const std::filesystem::path& storageRoot,
                            const std::vector<ManifestConfig>& entries);
    // The entries of the removal record that the saved manifest does not name (under any
    // spelling), or nothing when there is no record. Throws when it cannot be read.
    static std::optional<std::vector<ManifestConfig>> RecordedRemovals(
        const std::filesystem::path& storageRoot, const std::vector<ManifestConfig>& saved);
    static void DeleteRecord(const std::filesystem::path& storageRoot);

    // Removes the file of one entry (an asset path, "/" between folders) below the checker's
    // root, logged; refused outside the root and for the shell's own files. True when it was
    // removed.
    static bool RemoveFile(ContentPathChecker& paths, const std::string& assetPath,
                           const std::string& entryPath);

  private:
    void RemoveAll();

    std::filesystem::path storageRoot_;
    std::vector<ManifestConfig> entries_;
    std::atomic<bool> finished_{false};
    std::thread worker_;
};

}  // namespace velmor
