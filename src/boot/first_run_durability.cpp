#include "boot/first_run_durability.h"

namespace velmor {

namespace fs = std::filesystem;

namespace {

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

}  // namespace

void FirstRunDurability::AddFile(int fd, const fs::path& target) {
    DurabilityWorker* waitOn = nullptr;
    uint64_t waitFor = 0;
    {
        std::lock_guard lock(mutex_);
        Worker& worker = workers_[current_];
        worker.durability.AddFile(fd, target);
        folders_.insert(FolderOf(target));
        if (++pending_ < kFilesPerBatch)
            return;
        pending_ = 0;
        current_ = (current_ + 1) % kWorkers;
        worker.committed = worker.durability.CommitBatch();
        if (worker.committed > kBatchesInFlight) {
            waitOn = &worker.durability;
            waitFor = worker.committed - kBatchesInFlight;
        }
    }
    if (waitOn)
        waitOn->WaitFor(waitFor);
}

void FirstRunDurability::AddFolder(const fs::path& folder) {
    std::lock_guard lock(mutex_);
    folders_.insert(FolderOf(folder));
}

void FirstRunDurability::CommitLast() {
    std::lock_guard lock(mutex_);
    for (const auto& folder : folders_)
        workers_.front().durability.AddFolder(folder);
    for (Worker& worker : workers_)
        worker.last = worker.committed = worker.durability.CommitBatch();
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
