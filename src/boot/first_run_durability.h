#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "platform/base/durability_worker.h"

namespace velmor {

// Makes the files of one first-run copy and extraction durable before the copy is marked
// done. Each file handed over (the copies from the main thread, the scripts from the
// extraction worker) goes to a write starter, a thread of its own, which starts its writes,
// closes it and gives it to the next of kWorkers durability workers; each worker flushes
// its files in batches of kFilesPerBatch while the extraction goes on, so little is left to
// flush when it ends. Starting the writes on the extraction worker itself would cost it a
// third of its time, and flushing only at the end leaves the whole flush to wait for. At
// most kStartsWaiting files wait for the starter, so the extraction runs at the speed of the
// disk's cache and holds few descriptors. CommitLast adds each folder that got new entries
// and ends every worker's last batch; the boot moves on once all are durable.
class FirstRunDurability {
  public:
    static constexpr size_t kWorkers = 8;
    static constexpr size_t kStartsWaiting = 64;
    static constexpr size_t kFilesPerBatch = 32;

    FirstRunDurability() = default;
    // Closes what still waits for its writes to start.
    ~FirstRunDurability();
    FirstRunDurability(const FirstRunDurability&) = delete;
    FirstRunDurability& operator=(const FirstRunDurability&) = delete;

    // A file in place at `target`, open: its writes start, and the descriptor is closed. It
    // waits while kStartsWaiting files wait for that.
    void AddFile(int fd, const std::filesystem::path& target);
    // A folder made: its entry in the folder above it is flushed.
    void AddFolder(const std::filesystem::path& folder);
    // Once every file handed over is with its worker, adds the folders and ends each
    // worker's last batch.
    void CommitLast();
    // Whether every batch is durable (false before CommitLast).
    bool IsDurable() const;
    // The first failure to make a file durable, once.
    std::optional<std::string> TakeError();

  private:
    struct Worker {
        DurabilityWorker durability;
        uint64_t last = 0;       // the batch CommitLast ended, 0 before
        size_t sinceCommit = 0;  // files added since the last batch ended
    };

    void StartWrites();
    void StopStarting();

    std::mutex mutex_;
    std::condition_variable startWaiting_;
    std::condition_variable startRoom_;
    std::deque<std::pair<int, std::filesystem::path>> toStart_;
    bool stopStarting_ = false;
    std::thread starter_;
    // The starter alone feeds the workers until CommitLast has joined it.
    std::array<Worker, kWorkers> workers_;
    size_t nextWorker_ = 0;
    std::set<std::filesystem::path> folders_;
};

}  // namespace velmor
