/*
 * Reads whole files and replaces them atomically, turning failures into FileError through Fail. A
 * write goes through WriteAll, is synced, closed and renamed, and then SyncFolder makes the rename
 * last.
 */
#include "platform/engine/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace velmor {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file, int error) {
    throw FileError("cannot " + what + " " + file.string() + ": " + std::strerror(error));
}

// On false, errno holds the reason for the caller.
bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        // A zero return sets no errno and would loop forever, so it is made an error here.
        if (written == 0) {
            errno = EIO;
            return false;
        }
        // A write may be short: if 4 of 10 bytes went out, the loop goes on with the other 6.
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The rename is durable only once the folder itself is synced.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        Fail("open the folder", folder, errno);
    int result = ::fsync(fd);
    // Saved first because close may overwrite errno.
    int error = errno;
    ::close(fd);
    if (result != 0)
        Fail("sync the folder", folder, error);
}

}  // namespace

std::string ReadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        Fail("open", file, errno);
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        Fail("read", file, errno);
    return std::move(content).str();
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // It sits in the target's folder because rename cannot cross file systems. mkstemp fills in
    // the X's in place, so this string then names the real file.
    std::string temporary = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        Fail("create a temporary file for", file, errno);
    int error = 0;
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (!WriteAll(fd, content) || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        Fail("write", file, error);
    }
    // The new content is already in place here, so a throw now does not mean the old file was
    // kept.
    SyncFolder(folder);
}

}  // namespace velmor
