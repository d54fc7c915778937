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
};

}  // namespace velmor
