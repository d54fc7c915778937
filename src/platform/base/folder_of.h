#pragma once

#include <filesystem>

namespace velmor {

// The folder that holds `path`: its parent, or "." for a bare file name (whose entry a
// flush of the folder must reach all the same).
inline std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace velmor
