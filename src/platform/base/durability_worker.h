#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/base/flush_crew.h"

namespace velmor {

// Makes files durable off the calling thread, in batches: the caller renames each file
// into place and hands over its still-open descriptor; the worker flushes the files a
// few at a time as they come (so the flushes overlap the caller's work), and at the end
// of a batch each
// folder the batch touched, once, then runs the batch's own last step (a record naming the
// batch's files, say) and only then counts the batch durable. A batch is durable only when
// every earlier one is. The flushes go through CurrentDurabilityCalls(), on the worker's
// thread.
//
// The first failure (a flush, or a batch's last step raising) is kept for TakeError and
// ends the worker's use: no later batch becomes durable, later files are only closed. A
// caller that goes on starts a new worker.
//
// Made, fed and polled from one thread; the worker thread starts on first use.
class DurabilityWorker {
  public:
    // `flushHelpers` more threads flush each group's files beside the worker's own.
    explicit DurabilityWorker(size_t flushHelpers = 0) : crew_(flushHelpers) {}
    // Waits for the files and batches handed over.
    ~DurabilityWorker();
    DurabilityWorker(const DurabilityWorker&) = delete;
    DurabilityWorker& operator=(const DurabilityWorker&) = delete;

    // A file already renamed into place at `target`, still open: the worker flushes its
    // data (syncData) and closes it.
    void AddFile(int fd, const std::filesystem::path& target);
    // A file in place at `target` and closed (its writes started): the worker opens it when
    // its turn comes, so a batch of any size holds one descriptor at a time.
    void AddClosedFile(const std::filesystem::path& target);
    // A folder whose entries changed (a rename into it): flushed once per batch, unless it
    // is no longer there by then.
    void AddFolder(const std::filesystem::path& folder);
    // Ends the current batch and returns its number (1, 2, ...): once the worker has
    // flushed its files, it flushes its folders, then runs `afterFlush` on the worker
    // thread, then marks the batch durable.
    uint64_t CommitBatch(std::function<void()> afterFlush = {});
    // The highest batch made durable.
    uint64_t durableBatch() const { return durable_.load(std::memory_order_acquire); }
    // The first failure, once; empty when there was none (or it was taken). `code`, when
    // given, gets the system's reason (a full disk), or is cleared when none is known.
    std::optional<std::string> TakeError(std::error_code* code = nullptr);
    // Blocks until the batch is done, durable or failed. For the end of a run only.
    void WaitFor(uint64_t batch);

  private:
    struct File {
        int fd = -1;
        std::filesystem::path target;
        uint64_t size = 0;
    };
    struct Commit {
        uint64_t number = 0;
        std::set<std::filesystem::path> folders;
        std::function<void()> afterFlush;
    };
    // A file to flush, or the end of a batch.
    struct Item {
        File file;
        std::optional<Commit> commit;
    };

    // The worker starts on the files waiting once there are this many, or this many bytes
    // in them, or a batch ends.
    static constexpr size_t kFilesAtOnce = 64;
    static constexpr uint64_t kBytesAtOnce = uint64_t{8} << 20;

    void Push(Item item);
    void Run();
    // Whether the worker has enough to start on (the lock held).
    bool Ready() const;
    // Flushes the files up to the first end of a batch (all of them when there is none),
    // then ends that batch; returns the items after it.
    void Work(std::deque<Item>& items);
    void FlushFiles(std::vector<File>& files);
    void FlushFile(const File& file);
    void EndBatch(const Commit& commit);
    void Fail(const std::exception& error);
    bool failed() const;

    // The caller's thread only.
    std::set<std::filesystem::path> folders_;
    uint64_t committed_ = 0;
    std::atomic<uint64_t> durable_{0};

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Item> queue_;
    uint64_t queuedBytes_ = 0;
    uint64_t finished_ = 0;
    bool failed_ = false;
    std::optional<std::string> error_;
    std::error_code errorCode_;
    bool stopping_ = false;
    FlushCrew crew_;  // the worker thread's
    std::thread thread_;
};

}  // namespace velmor
