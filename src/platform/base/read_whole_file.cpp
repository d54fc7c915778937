/*
 * Reads a file through one template for both buffer types, going on until read returns 0, so the
 * size from fstat is only a first guess.
 */
#include "platform/base/read_whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velmor {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, int error) {
    throw FileError("cannot read " + file.string() + ": " + std::strerror(error));
}

// Reads into the buffer itself, sized from the file's size and grown if it grew meanwhile.
template <typename Buffer>
Buffer ReadAll(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        Fail(file, errno);
    struct stat info {};
    size_t expected =
        ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? static_cast<size_t>(info.st_size) : 0;
    // The extra byte leaves room for the read that finds the end: a 10-byte file gets 11, so no
    // growth is needed. It also keeps the buffer from starting empty, which doubling could never
    // grow.
    Buffer content(expected + 1, 0);
    size_t size = 0;
    for (;;) {
        if (size == content.size())
            content.resize(content.size() * 2);
        ssize_t got = ::read(fd, content.data() + size, content.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Kept before close, which may change errno.
            int error = errno;
            ::close(fd);
            Fail(file, error);
        }
        if (got == 0)
            break;
        size += static_cast<size_t>(got);
    }
    ::close(fd);
    content.resize(size);
    return content;
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& file) {
    return ReadAll<std::string>(file);
}

std::vector<uint8_t> ReadWholeFileBytes(const std::filesystem::path& file) {
    return ReadAll<std::vector<uint8_t>>(file);
}

}  // namespace velmor
