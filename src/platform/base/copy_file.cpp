#include "platform/base/copy_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "platform/base/durability_calls.h"
#include "platform/base/folder_of.h"

namespace velmor {

namespace {

namespace fs = std::filesystem;

// One call moves at most this much, so a huge file is not one uninterruptible request.
constexpr size_t kKernelChunk = size_t{64} << 20;
// The buffer of the fallback copy.
constexpr size_t kBufferSize = size_t{1} << 20;

[[noreturn]] void Fail(const std::string& what, const fs::path& path, const std::string& step,
                       int error) {
    throw FileError("cannot " + what + " " + path.string() + ": " + step + " failed (" +
                        std::strerror(error) + ")",
                    std::error_code(error, std::generic_category()));
}

[[noreturn]] void FailWrite(const fs::path& target, const std::string& step, int error) {
    Fail("write", target, step, error);
}

// Errors after which the kernel copy is given up for plain reads and writes.
bool KernelCopyUnsupported(int error) {
    return error == EXDEV || error == ENOSYS || error == EOPNOTSUPP || error == EINVAL ||
           error == ETXTBSY;
}

// Copies from `offset` on through the kernel; returns where it stopped: the end of the
// source, or where the kernel cannot go on (the rest is for CopyThroughBuffer).
off_t CopyInKernel(int in, int out, off_t offset, off_t size, const fs::path& source,
                   const fs::path& target) {
    while (offset < size) {
        off_t from = offset;
        off_t to = offset;
        size_t chunk = static_cast<size_t>(std::min<off_t>(size - offset, kKernelChunk));
        ssize_t moved = ::copy_file_range(in, &from, out, &to, chunk, 0);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved < 0 && KernelCopyUnsupported(errno))
            return offset;
        if (moved < 0)
            Fail("copy " + source.string() + " to", target, "copying", errno);
        // Some file systems report an early end instead of an error.
        if (moved == 0)
            return offset;
        offset += moved;
    }
    return offset;
}

void WriteAll(int out, const char* data, size_t size, const fs::path& target) {
    while (size > 0) {
        ssize_t written = ::write(out, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            FailWrite(target, "writing", written < 0 ? errno : EIO);
        data += written;
        size -= static_cast<size_t>(written);
    }
}

// Copies from `offset` to the end of the source.
void CopyThroughBuffer(int in, int out, off_t offset, const fs::path& source,
                       const fs::path& target) {
    if (::lseek(in, offset, SEEK_SET) < 0 || ::lseek(out, offset, SEEK_SET) < 0)
        Fail("copy " + source.string() + " to", target, "seeking", errno);
    auto buffer = std::make_unique_for_overwrite<char[]>(kBufferSize);
    for (;;) {
        ssize_t got = ::read(in, buffer.get(), kBufferSize);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail("read", source, "reading", errno);
        if (got == 0)
            return;
        WriteAll(out, buffer.get(), static_cast<size_t>(got), target);
    }
}

OpenFile OpenSource(const fs::path& source, off_t& size) {
    OpenFile in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.fd() < 0)
        Fail("read", source, "opening", errno);
    struct stat info {};
    if (::fstat(in.fd(), &info) != 0)
        Fail("read", source, "reading its size", errno);
    if (!S_ISREG(info.st_mode))
        Fail("read", source, "opening", EINVAL);
    size = info.st_size;
    return in;
}

void SyncFolder(const fs::path& target) {
    fs::path folder = FolderOf(target);
    OpenFile fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.fd() < 0)
        FailWrite(target, "opening its folder", errno);
    if (CurrentDurabilityCalls().syncFolder(fd.fd(), folder) != 0)
        FailWrite(target, "syncing its folder", errno);
}

// The temporary file, removed unless it was renamed.
class Temporary {
  public:
    explicit Temporary(const fs::path& target) : name_(TemporaryNameTemplate(target)) {
        file_ = OpenFile(::mkostemp(name_.data(), O_CLOEXEC));
        if (file_.fd() < 0)
            FailWrite(target, "creating a temporary file", errno);
    }
    ~Temporary() {
        if (!renamed_)
            ::unlink(name_.c_str());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    int fd() const { return file_.fd(); }
    OpenFile RenameOver(const fs::path& target) {
        if (CurrentDurabilityCalls().rename(name_, target) != 0)
            FailWrite(target, "renaming the temporary file over it", errno);
        renamed_ = true;
        return std::move(file_);
    }

  private:
    std::string name_;
    OpenFile file_;
    bool renamed_ = false;
};

// The copy, flushed as the options say when `flush`.
OpenFile Copy(const fs::path& source, const fs::path& target, const FileWriteOptions& options,
              bool flush) {
    off_t size = 0;
    OpenFile in = OpenSource(source, size);
    if (options.createFolders) {
        std::error_code error;
        fs::create_directories(FolderOf(target), error);
        if (error)
            FailWrite(target, "creating its folder", error.value());
    }
    Temporary copy(target);
    // mkostemp makes the file private; the caller says who may read it.
    if (::fchmod(copy.fd(), options.mode) != 0)
        FailWrite(target, "setting the file mode", errno);
    off_t done = CopyInKernel(in.fd(), copy.fd(), 0, size, source, target);
    if (done < size)
        CopyThroughBuffer(in.fd(), copy.fd(), done, source, target);
    if (flush && CurrentDurabilityCalls().syncData(copy.fd(), target) != 0)
        FailWrite(target, "flushing to disk", errno);
    OpenFile placed = copy.RenameOver(target);
    if (flush && options.durability == Durability::DataAndFolder)
        SyncFolder(target);
    return placed;
}

}  // namespace

OpenFile CopyFileInto(const fs::path& source, const fs::path& target, mode_t mode) {
    return Copy(source, target, {.mode = mode}, false);
}

void CopyFileOver(const fs::path& source, const fs::path& target, const FileWriteOptions& options) {
    Copy(source, target, options, true);
}

}  // namespace velmor
