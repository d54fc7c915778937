#pragma once

#include <string>
#include <vector>

namespace velmor {

// Folder operations for scripts, on the names ScriptFolders allows: listing anywhere in the
// three folders, changes in the data folder only. Failures throw FileError naming the folder.
class Directory {
  public:
    static bool Exists(const std::string& name);
    // With the folders above it; a folder that is there is no error.
    static void CreateDirectory(const std::string& name);
    // A folder that is not empty goes only when `recursive` is set. The data folder itself
    // cannot be deleted.
    static void Delete(const std::string& name, bool recursive);
    // Full paths, sorted, of the files (or folders) whose names match the pattern ("*" any
    // run of characters, "?" one); with `recursive`, those in every folder below too.
    static std::vector<std::string> GetFiles(const std::string& name, const std::string& pattern,
                                             bool recursive);
    static std::vector<std::string> GetDirectories(const std::string& name,
                                                   const std::string& pattern, bool recursive);
};

}  // namespace velmor
