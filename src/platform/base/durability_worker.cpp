#include "platform/base/durability_worker.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/base/durability_calls.h"
#include "platform/base/file_error.h"

namespace velmor {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const fs::path& path, const std::string& step, int error) {
    throw FileError("cannot make " + path.string() + " durable: " + step + " failed (" +
                        std::strerror(error) + ")",
                    std::error_code(error, std::generic_category()));
}

void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        Fail(folder, "opening the folder", errno);
    int result = CurrentDurabilityCalls().syncFolder(fd, folder);
    int error = errno;
    ::close(fd);
    if (result != 0)
        Fail(folder, "syncing the folder", error);
}

}  // namespace

DurabilityWorker::~DurabilityWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
    CloseFiles(open_.files, 0);
}

void DurabilityWorker::AddFile(int fd, const fs::path& target) {
    open_.files.push_back({fd, target});
}

void DurabilityWorker::AddFolder(const fs::path& folder) {
    open_.folders.insert(folder.empty() ? fs::path(".") : folder);
}

uint64_t DurabilityWorker::CommitBatch(std::function<void()> afterFlush) {
    Batch batch = std::exchange(open_, {});
    batch.number = ++committed_;
    batch.afterFlush = std::move(afterFlush);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(batch));
        if (!thread_.joinable())
            thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
    return committed_;
}

std::optional<std::string> DurabilityWorker::TakeError(std::error_code* code) {
    std::lock_guard lock(mutex_);
    if (code)
        *code = errorCode_;
    errorCode_.clear();
    return std::exchange(error_, std::nullopt);
}

void DurabilityWorker::WaitFor(uint64_t batch) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finished_ >= batch; });
}

void DurabilityWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty())
            return;
        Batch batch = std::move(queue_.front());
        queue_.pop_front();
        bool failed = failed_;
        lock.unlock();
        std::optional<std::string> failure;
        std::error_code code;
        if (failed) {
            CloseFiles(batch.files, 0);
        } else {
            try {
                Flush(batch);
                if (batch.afterFlush)
                    batch.afterFlush();
            } catch (const FileError& e) {
                failure = e.what();
                code = e.code();
            } catch (const std::exception& e) {
                failure = e.what();
            }
        }
        Finish(batch, std::move(failure), code);
        lock.lock();
    }
}

void DurabilityWorker::Flush(Batch& batch) {
    for (size_t i = 0; i < batch.files.size(); ++i) {
        const File& file = batch.files[i];
        int result = CurrentDurabilityCalls().syncData(file.fd, file.target);
        int error = errno;
        if (::close(file.fd) != 0 && result == 0) {
            result = -1;
            error = errno;
        }
        if (result != 0) {
            fs::path failed = file.target;
            CloseFiles(batch.files, i + 1);
            Fail(failed, "flushing to disk", error);
        }
    }
    for (const auto& folder : batch.folders)
        SyncFolder(folder);
}

void DurabilityWorker::CloseFiles(std::vector<File>& files, size_t from) {
    for (size_t i = from; i < files.size(); ++i)
        ::close(files[i].fd);
    files.clear();
}

void DurabilityWorker::Finish(const Batch& batch, std::optional<std::string> failure,
                              std::error_code code) {
    {
        std::lock_guard lock(mutex_);
        if (failure && !failed_) {
            failed_ = true;
            error_ = std::move(failure);
            errorCode_ = code;
        }
        if (!failed_)
            durable_.store(batch.number, std::memory_order_release);
        finished_ = batch.number;
    }
    done_.notify_all();
}

}  // namespace velmor
