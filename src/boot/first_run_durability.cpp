#include "boot/first_run_durability.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace velmor {

namespace fs = std::filesystem;

namespace {

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

}  // namespace

// A write-back error that nobody has seen yet is reported to the next flush of the file
// even through a descriptor opened later, so closing here loses none.
void FirstRunDurability::AddFile(int fd, const fs::path& target) {
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::close(fd);
    std::lock_guard lock(mutex_);
    files_.push_back(target);
    folders_.insert(FolderOf(target));
}

void FirstRunDurability::AddFolder(const fs::path& folder) {
    std::lock_guard lock(mutex_);
    folders_.insert(FolderOf(folder));
}

void FirstRunDurability::CommitLast() {
    std::lock_guard lock(mutex_);
    size_t next = 0;
    for (const auto& file : std::exchange(files_, {}))
        workers_[next++ % kWorkers].durability.AddClosedFile(file);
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
