/*
 * Flushes queued files on a background thread, then the folders of each batch. CommitBatch puts a
 * marker in the same queue as the files, so a batch ends after the files pushed before it. The
 * first failure sticks: later files are closed unflushed and later batches finish without counting
 * as durable. mutex_ guards the queue and the error, but AddFolder and CommitBatch use folders_
 * and committed_ without it, so those calls must not overlap.
 */
#include "platform/base/durability_worker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/base/durability_calls.h"
#include "platform/base/file_error.h"

namespace velmor {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Throw(const fs::path& path, const std::string& step, int error) {
    throw FileError("cannot make " + path.string() + " durable: " + step + " failed (" +
                        std::strerror(error) + ")",
                    std::error_code(error, std::generic_category()));
}

// A folder removed since it was added has no entries left to flush.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR))
        return;
    if (fd < 0)
        Throw(folder, "opening the folder", errno);
    int result = CurrentDurabilityCalls().syncFolder(fd, folder);
    // Saved at once, because close may overwrite errno.
    int error = errno;
    ::close(fd);
    if (result != 0)
        Throw(folder, "syncing the folder", error);
}

int OpenToFlush(const fs::path& target) {
    int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        Throw(target, "opening the file", errno);
    return fd;
}

void SyncData(int fd, const fs::path& target) {
    int result = CurrentDurabilityCalls().syncData(fd, target);
    int error = errno;
    // A failed close counts as a failed flush, but an earlier flush error is the one reported.
    if (::close(fd) != 0 && result == 0) {
        result = -1;
        error = errno;
    }
    if (result != 0)
        Throw(target, "flushing to disk", error);
}

}  // namespace

// Run returns only once the queue is empty, so the join waits until everything still queued has
// been worked through, committed or not.
DurabilityWorker::~DurabilityWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void DurabilityWorker::AddFile(int fd, const fs::path& target) {
    struct stat status {};
    // The size only helps decide when to start flushing, so a failed fstat counts as 0 and the
    // file is queued all the same. The worker closes fd from here on.
    uint64_t size = ::fstat(fd, &status) == 0 ? static_cast<uint64_t>(status.st_size) : 0;
    Push({.file = {fd, target, size}, .commit = std::nullopt});
}

void DurabilityWorker::AddClosedFile(const fs::path& target) {
    // The -1 makes FlushFile open the file by its path when its turn comes.
    Push({.file = {-1, target, 0}, .commit = std::nullopt});
}

void DurabilityWorker::AddFolder(const fs::path& folder) {
    // Opening an empty path fails with ENOENT, which SyncFolder would take for a removed folder
    // and skip, so the current folder is named outright.
    folders_.insert(folder.empty() ? fs::path(".") : folder);
}

uint64_t DurabilityWorker::CommitBatch(std::function<void()> afterFlush) {
    // The exchange leaves folders_ empty for the next batch.
    Push({.file = {},
          .commit = Commit{++committed_, std::exchange(folders_, {}), std::move(afterFlush)}});
    return committed_;
}

void DurabilityWorker::Push(Item item) {
    {
        std::lock_guard lock(mutex_);
        queuedBytes_ += item.file.size;
        queue_.push_back(std::move(item));
        if (!thread_.joinable())
            thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

std::optional<std::string> DurabilityWorker::TakeError(std::error_code* code) {
    std::lock_guard lock(mutex_);
    if (code)
        *code = errorCode_;
    // Only the report is cleared; failed_ stays set, so the worker flushes nothing more and a
    // second call returns no error.
    errorCode_.clear();
    return std::exchange(error_, std::nullopt);
}

void DurabilityWorker::WaitFor(uint64_t batch) {
    std::unique_lock lock(mutex_);
    // finished_ moves on after a failure too, so a waiter is released either way and has to ask
    // separately whether the batch succeeded. A number never committed would wait forever.
    done_.wait(lock, [&] { return finished_ >= batch; });
}

void DurabilityWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Files below both limits stay queued until a commit or the destructor comes.
        wake_.wait(lock, [&] { return stopping_ || Ready(); });
        if (queue_.empty())
            return;
        // Taking the whole queue lets the flushing run unlocked, so callers can go on pushing
        // meanwhile.
        std::deque<Item> items = std::exchange(queue_, {});
        queuedBytes_ = 0;
        lock.unlock();
        while (!items.empty())
            Work(items);
        lock.lock();
    }
}

// Small files flushed one by one as they come would each wait for a journal commit of
// their own (about ten times the flush of a batch of them); flushed many at a time, one
// commit serves them all, while large files are flushed soon for their data's sake.
bool DurabilityWorker::Ready() const {
    return queue_.size() >= kFilesAtOnce || queuedBytes_ >= kBytesAtOnce ||
           std::any_of(queue_.begin(), queue_.end(),
                       [](const Item& item) { return item.commit.has_value(); });
}

void DurabilityWorker::Work(std::deque<Item>& items) {
    // One call handles the files up to the next marker. With A, B, commit 1, C queued, the first
    // call flushes A and B and ends batch 1; the second flushes C and returns without ending a
    // batch.
    std::vector<File> files;
    while (!items.empty() && !items.front().commit) {
        files.push_back(std::move(items.front().file));
        items.pop_front();
    }
    FlushFiles(files);
    if (items.empty())
        return;
    Commit commit = std::move(*items.front().commit);
    items.pop_front();
    EndBatch(commit);
}

// The writes of all the files start first, so each flush finds its data on the way.
void DurabilityWorker::FlushFiles(std::vector<File>& files) {
    // This only starts the writing and makes nothing durable, so its result is ignored. Offset 0
    // with length 0 covers the whole file.
    if (!failed())
        for (const File& file : files)
            if (file.fd >= 0)
                ::sync_file_range(file.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    if (files.size() < 2) {
        for (const File& file : files)
            FlushFile(file);
        return;
    }
    // Each index is a different file, and the shared error state is reached through failed() and
    // Fail(), which lock.
    crew_.Run(files.size(), [&](size_t index) { FlushFile(files[index]); });
}

void DurabilityWorker::FlushFile(const File& file) {
    // After a failure the descriptor must still be closed here, as SyncData will not run.
    if (failed()) {
        if (file.fd >= 0)
            ::close(file.fd);
        return;
    }
    try {
        SyncData(file.fd >= 0 ? file.fd : OpenToFlush(file.target), file.target);
    } catch (const std::exception& e) {
        Fail(e);
    }
}

void DurabilityWorker::EndBatch(const Commit& commit) {
    if (!failed()) {
        try {
            for (const auto& folder : commit.folders)
                SyncFolder(folder);
            if (commit.afterFlush)
                commit.afterFlush();
        } catch (const std::exception& e) {
            Fail(e);
        }
    }
    {
        std::lock_guard lock(mutex_);
        // durable_ stays at the last good batch: if batch 1 succeeds and batch 2 fails, it remains
        // 1 while finished_ becomes 2. An exception from afterFlush counts as a failure too.
        if (!failed_)
            durable_.store(commit.number, std::memory_order_release);
        finished_ = commit.number;
    }
    done_.notify_all();
}

void DurabilityWorker::Fail(const std::exception& error) {
    std::lock_guard lock(mutex_);
    // Keeps the first error, since several files can fail in the same round.
    if (failed_)
        return;
    failed_ = true;
    error_ = error.what();
    if (auto file = dynamic_cast<const FileError*>(&error))
        errorCode_ = file->code();
}

bool DurabilityWorker::failed() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

}  // namespace velmor
