#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmor {

// The folders in which scripts may touch files: the data folder (read and write), the package
// folder and the shell's resources (read only). A name is taken relative to the data folder,
// or may be absolute inside one of the three. A name with a ".." segment, one outside the
// folders, one that a symbolic link leads out of its folder, and a write outside the data
// folder are refused with a FileError before anything is touched.
class ScriptFolders {
  public:
    enum class Access { Read, Write };

    // The checked absolute path of a name.
    static std::filesystem::path Resolve(const std::string& name, Access access);
    // The data folder, where relative names start.
    static std::filesystem::path DataFolder();

    // Whether `relative` (no ".." segments) names a place inside `root` once every symbolic
    // link on the way is followed.
    static bool IsInsideRoot(const std::filesystem::path& root,
                             const std::filesystem::path& relative);
    // Replaces the file whole: a reader finds the old content or the new, never a part.
    static void ReplaceWholeFile(const std::filesystem::path& file, std::string_view content);
};

}  // namespace velmor
