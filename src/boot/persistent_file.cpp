#include "boot/persistent_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmor {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw std::runtime_error("cannot " + what + " " + path + ": " + std::strerror(errno));
}

}  // namespace

std::string ReadAllText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail("read", path);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        Fail("read", path);
    return text.str();
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    std::string temporary = path + ".part";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        Fail("create", temporary);
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            int saved = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            errno = saved;
            Fail("write", temporary);
        }
        written += static_cast<size_t>(n);
    }
    bool synced = ::fsync(fd) == 0;
    int saved = errno;
    if (::close(fd) != 0 || !synced) {
        saved = synced ? errno : saved;
        ::unlink(temporary.c_str());
        errno = saved;
        Fail("write", temporary);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        Fail("replace", path);
}

}  // namespace velmor
