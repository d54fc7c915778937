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

namespace velmor {

// Makes files durable off the calling thread, in batches: the caller renames each file
// into place and hands over its still-open descriptor; the worker flushes the files of a
// batch, then each folder the batch touched once, then runs the batch's own last step
// (a record naming the batch's files, say) and only then counts the batch durable. A
// batch is durable only when every earlier one is. The flushes go through
// CurrentDurabilityCalls(), on the worker's thread.
//
// The first failure (a flush, or a batch's last step raising) is kept for TakeError and
// ends the worker's use: no later batch becomes durable, their files are only closed. A
// caller that goes on starts a new worker.
//
// Made, fed and polled from one thread; the worker thread starts on first use.
class DurabilityWorker {
  public:
    DurabilityWorker() = default;
    // Finishes the committed batches, closes the files of the batch not committed.
    ~DurabilityWorker();
    DurabilityWorker(const DurabilityWorker&) = delete;
    DurabilityWorker& operator=(const DurabilityWorker&) = delete;

    // A file already renamed into place at `target`, still open: the worker flushes its
    // data (syncData) and closes it.
    void AddFile(int fd, const std::filesystem::path& target);
    // A folder whose entries changed (a rename into it): flushed once per batch.
    void AddFolder(const std::filesystem::path& folder);
    // Ends the current batch and returns its number (1, 2, ...): the worker flushes its
    // files, then its folders, then runs `afterFlush` on the worker thread, then marks the
    // batch durable.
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
        int fd;
        std::filesystem::path target;
    };
    struct Batch {
        uint64_t number = 0;
        std::vector<File> files;
        std::set<std::filesystem::path> folders;
        std::function<void()> afterFlush;
    };

    void Run();
    // Throws FileError at the first flush that fails; closes every file either way.
    static void Flush(Batch& batch);
    static void CloseFiles(std::vector<File>& files, size_t from);
    void Finish(const Batch& batch, std::optional<std::string> failure, std::error_code code);

    Batch open_;  // the caller's thread only
    uint64_t committed_ = 0;
    std::atomic<uint64_t> durable_{0};

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Batch> queue_;
    uint64_t finished_ = 0;
    bool failed_ = false;
    std::optional<std::string> error_;
    std::error_code errorCode_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace velmor
