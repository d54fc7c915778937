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
#include <vector>

#include "platform/base/durability_worker.h"

namespace velmor {

// Makes the files of one first-run copy and extraction durable before the copy is marked
// done. Each file handed over (the copies from the main thread, the scripts from the
// extraction worker) has its writes started and is closed by a thread of its own (starting
// the writes of 2,000 small files costs the extraction a third of its time), at most
// kStartsWaiting at once, so the extraction runs at the speed of the disk's cache and holds
// few descriptors; when the copy and extraction end,
// kWorkers durability workers open them again and flush them side by side
// (so that their flushes share journal commits), then each folder that got new entries,
// once. The boot moves on once every worker's batch is durable. Feeding is serialised by a
// lock; the checks need none.
class FirstRunDurability {
  public:
    static constexpr size_t kWorkers = 8;
    static constexpr size_t kStartsWaiting = 64;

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
    // Once every file handed over is closed, hands the files and folders over to the
    // workers as their one batch each.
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

    void StartWrites();
    void StopStarting();

    std::mutex mutex_;
    std::condition_variable startWaiting_;
    std::condition_variable startRoom_;
    std::deque<int> toStart_;
    bool stopStarting_ = false;
    std::thread starter_;
    std::array<Worker, kWorkers> workers_;
    std::vector<std::filesystem::path> files_;
    std::set<std::filesystem::path> folders_;
};

}  // namespace velmor
