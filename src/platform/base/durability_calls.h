#pragma once

#include <filesystem>
#include <functional>

namespace velmor {

// The system calls that make a replaced file durable and put it in place. Each returns what
// the system call returns (0, or -1 with errno set). A test may swap them to see the order
// in which files are flushed and renamed.
struct DurabilityCalls {
    // Flushes the content of `fd`, the temporary file that becomes `target` (fdatasync).
    std::function<int(int fd, const std::filesystem::path& target)> syncData;
    // Flushes the entries of the folder open as `fd` (fsync).
    std::function<int(int fd, const std::filesystem::path& folder)> syncFolder;
    std::function<int(const std::filesystem::path& from, const std::filesystem::path& to)> rename;
};

DurabilityCalls SystemDurabilityCalls();

// The calls in use; the system's unless a test set others.
const DurabilityCalls& CurrentDurabilityCalls();

// Puts `calls` in use and returns the ones used before. Only while no file is being written.
DurabilityCalls SetDurabilityCalls(DurabilityCalls calls);

}  // namespace velmor
