/*
 * Keeps file names under a root folder, replaces files in one step and reads files whole. Failures
 * surface as exceptions: std::invalid_argument for a refused name, std::system_error with the
 * errno of a failed write, std::runtime_error from reading. The functions share no state.
 */
#include "net/storage_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace velmor {

namespace {

[[noreturn]] void ThrowErrno(const std::string& action, const std::filesystem::path& file) {
    throw std::system_error(errno, std::generic_category(), action + " " + file.string());
}

// Compares whole segments: "icons/../a.png" is refused, while "a..b.png" passes because its dots
// are part of a longer segment.
bool LeavesRoot(const std::filesystem::path& relative) {
    for (const auto& segment : relative)
        if (segment == "..")
            return true;
    return false;
}

void WriteAll(int fd, std::span<const uint8_t> bytes, const std::filesystem::path& file) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno("cannot write", file);
        }
        // write may take fewer bytes than asked: when 4 of 10 are written, the span shrinks to the
        // last 6 and the loop goes on.
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
}

}  // namespace

std::filesystem::path PathInside(const std::filesystem::path& root, const std::string& name,
                                 const std::string& what) {
    std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute() || relative.has_root_name() ||
        name.find('\0') != std::string::npos || LeavesRoot(relative))
        throw std::invalid_argument("The " + what + " \"" + name +
                                    "\" must be a relative path that stays inside " +
                                    root.string());
    return root / relative;
}

void WriteFileAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    std::string temporary = file.string() + ".partial-XXXXXX";
    // mkstemp fills in the six X's in place, so `temporary` then holds the real name that rename
    // and remove need.
    int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        ThrowErrno("cannot create a temporary file beside", file);
    try {
        WriteAll(fd, bytes, file);
        if (::fsync(fd) != 0)
            ThrowErrno("cannot flush", file);
        if (::close(fd) != 0) {
            // Cleared before throwing so that the handler below does not close the same number
            // again; another thread may already have been given it.
            fd = -1;
            ThrowErrno("cannot write", file);
        }
        fd = -1;
        std::filesystem::rename(temporary, file);
    } catch (...) {
        if (fd >= 0)
            ::close(fd);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& file) {
    // Opening at the end makes tellg give the size in bytes, which is why the position is set back
    // before reading.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        throw std::runtime_error("cannot open " + file.string());
    std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

}  // namespace velmor
