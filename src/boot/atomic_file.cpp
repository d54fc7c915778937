/*
 * Replaces a file by writing the new bytes to a temporary file in the same folder and renaming
 * that over the target. TemporaryFile owns the descriptor and the temporary name; Write must come
 * before RenameOverTarget, because it fills and closes the file that the rename puts in place. A
 * failure reported through Fail becomes a FileWriteError that carries the errno value, and an
 * exception before the rename makes the destructor remove the temporary file. A synced write
 * flushes the file before the rename and the folder after it, while a deferred one leaves both to
 * a later SyncFileSystem.
 */
#include "boot/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace velmor {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, const char* step, int error) {
    throw FileWriteError(
        "cannot write " + path.string() + ": " + step + " failed (" + std::strerror(error) + ")",
        std::error_code(error, std::generic_category()));
}

// Closes the descriptor and removes the temporary file unless the rename happened.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::filesystem::path& target)
        : target_(target),
          name_((target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string()) {
        // mkostemp fills in the six X's inside name_ itself, so name_ then holds the real path
        // that the rename and the unlink need.
        fd_ = mkostemp(name_.data(), O_CLOEXEC);
        if (fd_ < 0)
            Fail(target_, "creating a temporary file", errno);
    }
    ~TemporaryFile() {
        if (fd_ >= 0)
            close(fd_);
        if (!renamed_)
            unlink(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void Write(std::span<const uint8_t> bytes, Durability durability) {
        // mkstemp makes the file private; content files are ordinary readable files.
        if (fchmod(fd_, 0644) != 0)
            Fail(target_, "setting the file mode", errno);
        const uint8_t* next = bytes.data();
        size_t left = bytes.size();
        while (left > 0) {
            ssize_t written = write(fd_, next, left);
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                Fail(target_, "writing", errno);
            // write may take fewer bytes than asked: if 4,096 of 10,000 went out, the next turn
            // starts at byte 4,096 with 5,904 left.
            next += written;
            left -= static_cast<size_t>(written);
        }
        if (durability == Durability::Synced && fsync(fd_) != 0)
            Fail(target_, "flushing to disk", errno);
        // Only a head start for the later flush of the batch, which reports failures.
        if (durability == Durability::Deferred)
            sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
        // The descriptor is given up before close, so that the destructor, which runs when Fail
        // throws, cannot close the same number a second time.
        int fd = fd_;
        fd_ = -1;
        if (close(fd) != 0)
            Fail(target_, "closing", errno);
    }

    void RenameOverTarget() {
        if (rename(name_.c_str(), target_.c_str()) != 0)
            Fail(target_, "renaming the temporary file over it", errno);
        renamed_ = true;
    }

  private:
    std::filesystem::path target_;
    std::string name_;
    int fd_ = -1;
    bool renamed_ = false;
};

// Runs sync (fsync or syncfs) on the folder; failures name `subject`.
void SyncFolder(const std::filesystem::path& folder, const std::filesystem::path& subject,
                int (*sync)(int), const char* step) {
    // The parent of a bare file name is an empty path, which open would reject; it stands for the
    // current folder.
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        Fail(subject, "opening its folder", errno);
    int result = sync(fd);
    // Saved before close, which may overwrite errno.
    int error = errno;
    close(fd);
    if (result != 0)
        Fail(subject, step, error);
}

}  // namespace

void ReplaceFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                           Durability durability) {
    TemporaryFile temporary(path);
    temporary.Write(bytes, durability);
    temporary.RenameOverTarget();
    if (durability == Durability::Synced)
        SyncFolder(path.parent_path(), path, fsync, "syncing its folder");
}

void ReplaceFileAtomically(const std::filesystem::path& path, std::string_view text,
                           Durability durability) {
    ReplaceFileAtomically(
        path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), durability);
}

void SyncFileSystem(const std::filesystem::path& folder) {
    SyncFolder(folder, folder, syncfs, "flushing its file system");
}

}  // namespace velmor
