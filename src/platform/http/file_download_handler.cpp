/*
 * Receives a download into a temporary file and gives it the target's name by renaming, which
 * replaces the target in one step because both lie in one folder. Open, Write and Close run in
 * that order and share the descriptor, the temporary name and the byte count; with KeepTemporary,
 * Place follows. Open and Place throw, while Write and Close store their error to be read later.
 * Discard, also run by the destructor, removes a file that was not renamed.
 */
#include "platform/http/file_download_handler.h"

#include "platform/base/durability_calls.h"
#include "platform/base/file_error.h"
#include "platform/base/folder_of.h"
#include "platform/base/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace velmor {

namespace {

std::string Cause(int error) {
    return std::strerror(error);
}

// A rename changes the folder, so it is sure to survive a power failure only once the folder
// itself is synced.
bool SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

FileDownloadHandler::FileDownloadHandler(std::filesystem::path target, Finish finish)
    : target_(std::move(target)), finish_(finish) {
    if (target_.filename().empty())
        throw std::invalid_argument("a download needs a file name, not " + target_.string());
}

FileDownloadHandler::~FileDownloadHandler() {
    Discard();
}

void FileDownloadHandler::Open() {
    if (used_)
        throw std::logic_error("the download handler for " + target_.string() +
                               " already served a request");
    // Set before the steps that can throw, so a handler whose Open failed cannot be used again
    // either.
    used_ = true;
    std::error_code error;
    std::filesystem::create_directories(FolderOf(target_), error);
    if (error)
        throw FileError("cannot create the folder of " + target_.string() + ": " + error.message(),
                        error);
    std::string temporary = TemporaryNameTemplate(target_);
    // mkostemp writes the name it chose into this buffer. The members are set only after success,
    // so Discard does not unlink a file that was not created.
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        int cause = errno;
        throw FileError(
            "cannot create a temporary file beside " + target_.string() + ": " + Cause(cause),
            std::error_code(cause, std::generic_category()));
    }
    fd_ = fd;
    temporary_ = temporary;
}

// One call may take fewer bytes than asked: of 100 it may take 60, and the loop goes on with the
// other 40. A call interrupted by a signal is repeated.
bool FileDownloadHandler::Write(const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t done = ::write(fd_, data, size);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0) {
            int error = done < 0 ? errno : EIO;
            SetError("cannot write " + target_.string() + ": " + Cause(error), error);
            return false;
        }
        data += done;
        size -= static_cast<size_t>(done);
        written_ += static_cast<uint64_t>(done);
    }
    StartWriteBack();
    return true;
}

// A file kept for a later flush starts going to disk while it arrives, so that flush finds
// little left to write. Only a hint: the flush reports what fails.
void FileDownloadHandler::StartWriteBack() {
    // With pieces of 3 MiB the 8 MiB threshold is first passed at 9 MiB, which starts the range
    // from 0 to 9, and next at 18 MiB.
    if (finish_ != Finish::KeepTemporary || written_ - startedWriteBack_ < kWriteBackBytes)
        return;
    ::sync_file_range(fd_, static_cast<off_t>(startedWriteBack_),
                      static_cast<off_t>(written_ - startedWriteBack_), SYNC_FILE_RANGE_WRITE);
    startedWriteBack_ = written_;
}

bool FileDownloadHandler::Close(bool succeeded, int64_t expectedSize) {
    if (fd_ < 0)
        return false;
    // Dropping the file is the wanted end here, so this returns true and leaves an error stored by
    // Write in place.
    if (!succeeded) {
        Discard();
        return true;
    }
    if (expectedSize >= 0 && written_ != static_cast<uint64_t>(expectedSize)) {
        error_ = "the download of " + target_.string() + " ended at " + std::to_string(written_) +
                 " of " + std::to_string(expectedSize) + " bytes";
        Discard();
        return false;
    }
    if (finish_ == Finish::KeepTemporary) {
        kept_ = true;
        return true;
    }
    // Discard can no longer close the descriptor a second time. The flush precedes the rename, or
    // a crash could leave the target's name on incomplete data. The first failure is the one
    // reported and prevents the rename, but the descriptor is closed either way.
    int fd = fd_;
    fd_ = -1;
    int failure = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0)
        failure = errno;
    if (failure != 0) {
        SetError("cannot write " + target_.string() + ": " + Cause(failure), failure);
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    if (!SyncFolder(FolderOf(target_))) {
        int error = errno;
        SetError("cannot sync the folder of " + target_.string() + ": " + Cause(error), error);
        return false;
    }
    return true;
}

int FileDownloadHandler::Place() {
    if (!kept_)
        throw std::logic_error("the download of " + target_.string() + " kept no file to place");
    if (CurrentDurabilityCalls().rename(temporary_, target_) != 0) {
        int error = errno;
        throw FileError("cannot write " + target_.string() +
                            ": renaming the temporary file over it failed (" + Cause(error) + ")",
                        std::error_code(error, std::generic_category()));
    }
    kept_ = false;
    temporary_.clear();
    // The descriptor passes to the caller; with fd_ at -1 the destructor leaves it open.
    return std::exchange(fd_, -1);
}

void FileDownloadHandler::SetError(std::string message, int error) {
    error_ = std::move(message);
    errorCode_ = std::error_code(error, std::generic_category());
}

void FileDownloadHandler::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

}  // namespace velmor
