/*
 * Passes a descriptor between owners through Release, which leaves -1 behind so that the one moved
 * from closes nothing.
 */
#include "platform/base/open_file.h"

#include <unistd.h>

#include <utility>

namespace velmor {

OpenFile::~OpenFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

OpenFile::OpenFile(OpenFile&& other) noexcept : fd_(other.Release()) {}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.Release();
    }
    return *this;
}

int OpenFile::Release() {
    return std::exchange(fd_, -1);
}

}  // namespace velmor
