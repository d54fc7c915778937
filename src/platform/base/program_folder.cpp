/*
 * Takes the folder from Linux's /proc/self/exe link, or the current folder when reading the link
 * fails.
 */
#include "platform/base/program_folder.h"

#include <system_error>

namespace velmor {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace velmor
