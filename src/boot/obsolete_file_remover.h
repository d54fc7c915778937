#pragma once

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "boot/records/manifest_list.h"

namespace velmor {

// Deletes the files of manifest entries that the new manifest no longer names,
// on a worker thread of its own so that the boot does not wait for the disk.
// Paths are read with "#" as "/" and one that would leave the storage root is
// refused. Every removal and every failure is logged; a failure does not stop
// the others. The destructor waits for the worker.
class ObsoleteFileRemover {
  public:
    ObsoleteFileRemover(std::filesystem::path storageRoot, std::vector<ManifestConfig> entries);
    ~ObsoleteFileRemover();
    ObsoleteFileRemover(const ObsoleteFileRemover&) = delete;
    ObsoleteFileRemover& operator=(const ObsoleteFileRemover&) = delete;

    bool finished() const { return finished_.load(std::memory_order_acquire); }

  private:
    void RemoveAll();
    void RemoveOne(const ManifestConfig& entry);

    std::filesystem::path storageRoot_;
    std::vector<ManifestConfig> entries_;
    std::atomic<bool> finished_{false};
    std::thread worker_;
};

}  // namespace velmor
