#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/durability_worker.h"

namespace velmor {

// Makes the files of one first-run copy and extraction durable before the copy is marked
// done. Each file handed over (the copies from the main thread, the scripts from the
// extraction worker) has its writes started at once and is closed, so the extraction runs at
// the speed of the disk's cache and holds no descriptor; when the copy and extraction end,
// kWorkers durability workers open them again and flush them side by side
// (so that their flushes share journal commits), then each folder that got new entries,
// once. The boot moves on once every worker's batch is durable. Feeding is serialised by a
// lock; the checks need none.
class FirstRunDurability {
  public:
    static constexpr size_t kWorkers = 8;

    // A file in place at `target`, open: its writes start, and the descriptor is closed.
    void AddFile(int fd, const std::filesystem::path& target);
    // A folder made: its entry in the folder above it is flushed.
    void AddFolder(const std::filesystem::path& folder);
    // Hands the files and folders over to the workers as their one batch each.
    void CommitLast();
    // Whether the batches are durable (false before CommitLast).
    bool IsDurable() const;
    // The first failure to make a file durable, once.
    std::optional<std::string> TakeError();

  private:
    struct Worker {
        DurabilityWorker durability;
        uint64_t last = 0;  // the batch CommitLast ended, 0 before
    };

    std::mutex mutex_;
    std::array<Worker, kWorkers> workers_;
    std::vector<std::filesystem::path> files_;
    std::set<std::filesystem::path> folders_;
};

}  // namespace velmor
