#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "platform/base/durability_worker.h"

namespace velmor {

// Makes the files of one first-run copy and extraction durable before the copy is marked
// done: the copies (main thread) and the extracted files (extraction workers) are handed
// over still open and flushed in batches of kFilesPerBatch, so that the flushing overlaps
// the extraction; the folders that got new entries are flushed once each, in the last
// batch, as each flush of a folder is a journal commit of its own. One flush at a time costs a
// journal commit per file; kWorkers durability workers take the batches in turn, so that their
// flushes share commits. A worker's new batch waits until it has at most kBatchesInFlight before it
// that are not durable, so that at most kWorkers * (kBatchesInFlight + 1) * kFilesPerBatch
// files (512) are open. The last batches are committed when the copy and
// extraction end; the boot moves on once they are durable. Feeding is serialised by a
// lock; the checks need none.
class FirstRunDurability {
  public:
    static constexpr size_t kFilesPerBatch = 32;
    static constexpr size_t kWorkers = 8;
    static constexpr uint64_t kBatchesInFlight = 1;

    // A file in place at `target`, still open: flushed, then closed, and its folder
    // flushed. The descriptor is this object's from here on.
    void AddFile(int fd, const std::filesystem::path& target);
    // A folder made: its entry in the folder above it is flushed.
    void AddFolder(const std::filesystem::path& folder);
    // Ends the files and folders handed over so far as the last batches.
    void CommitLast();
    // Whether the last batches are durable (false before CommitLast).
    bool IsDurable() const;
    // The first failure to make a file durable, once.
    std::optional<std::string> TakeError();

  private:
    struct Worker {
        DurabilityWorker durability;
        uint64_t committed = 0;
        uint64_t last = 0;  // the batch CommitLast ended, 0 before
    };

    std::mutex mutex_;
    std::array<Worker, kWorkers> workers_;
    // Flushed with the last batch.
    std::set<std::filesystem::path> folders_;
    size_t current_ = 0;  // the worker whose batch is filling
    size_t pending_ = 0;  // files in that batch
};

}  // namespace velmor
