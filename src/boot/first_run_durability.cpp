/*
 * Passes written files through one bounded queue to a starter thread, which begins their
 * write-back, closes the descriptors and deals the paths out to the workers in turn. Folders only
 * gather in a set until CommitLast, which joins the starter first, because from then on the
 * calling thread feeds the workers itself. After that, IsDurable can be polled.
 */
#include "boot/first_run_durability.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "platform/base/folder_of.h"

namespace velmor {

namespace fs = std::filesystem;

FirstRunDurability::~FirstRunDurability() {
    StopStarting();
}

void FirstRunDurability::AddFile(int fd, const fs::path& target) {
    std::unique_lock lock(mutex_);
    // The thread starts with the first file, so an object that never gets one has nothing to join.
    if (!starter_.joinable())
        starter_ = std::thread([this] { StartWrites(); });
    startRoom_.wait(lock, [&] { return toStart_.size() < kStartsWaiting; });
    toStart_.push_back({fd, target});
    folders_.insert(FolderOf(target));
    lock.unlock();
    startWaiting_.notify_one();
}

// A write-back error that nobody has seen yet is reported to the next flush of the file
// even through a descriptor opened later, so closing here loses none. A batch ended here is
// not waited for: CommitLast's last batch comes after it on the same worker.
void FirstRunDurability::StartWrites() {
    std::unique_lock lock(mutex_);
    for (;;) {
        startWaiting_.wait(lock, [&] { return stopStarting_ || !toStart_.empty(); });
        // A stop request alone does not end the loop: queued files are drained first, so each
        // descriptor still gets closed.
        if (toStart_.empty())
            return;
        auto [fd, target] = std::move(toStart_.front());
        toStart_.pop_front();
        // Unlocked during the system calls, so that AddFile can queue files meanwhile.
        lock.unlock();
        startRoom_.notify_one();
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        ::close(fd);
        // Files 1 to 8 go to workers 0 to 7 and file 9 to worker 0 again, so worker 0 fills its
        // first batch of 32 at file 249.
        Worker& worker = workers_[nextWorker_++ % kWorkers];
        worker.durability.AddClosedFile(target);
        if (++worker.sinceCommit == kFilesPerBatch) {
            worker.durability.CommitBatch();
            worker.sinceCommit = 0;
        }
        lock.lock();
    }
}

// Can run twice, from CommitLast and then the destructor: a joined thread is no longer joinable,
// so the second call passes through.
void FirstRunDurability::StopStarting() {
    {
        std::lock_guard lock(mutex_);
        stopStarting_ = true;
    }
    startWaiting_.notify_one();
    if (starter_.joinable())
        starter_.join();
}

void FirstRunDurability::AddFolder(const fs::path& folder) {
    std::lock_guard lock(mutex_);
    folders_.insert(FolderOf(folder));
}

void FirstRunDurability::CommitLast() {
    StopStarting();
    std::lock_guard lock(mutex_);
    size_t next = 0;
    for (const auto& folder : folders_)
        workers_[next++ % kWorkers].durability.AddFolder(folder);
    for (Worker& worker : workers_)
        worker.last = worker.durability.CommitBatch();
}

bool FirstRunDurability::IsDurable() const {
    for (const Worker& worker : workers_)
        if (worker.last == 0 || worker.durability.durableBatch() < worker.last)
            return false;
    return true;
}

std::optional<std::string> FirstRunDurability::TakeError() {
    for (Worker& worker : workers_)
        if (auto error = worker.durability.TakeError())
            return error;
    return std::nullopt;
}

}  // namespace velmor
