#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace velmor {

// A path from outside (a script, a content file) that would reach outside its folder.
class PathOutsideRootError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// `path` as a file inside `root`: a relative path is taken from the root, an absolute
// one must already lie inside it. ".." segments and symbolic links are resolved before
// the test, so neither leads out. Throws PathOutsideRootError naming the path and what
// it was meant for, also for an empty path, the root itself or an empty root.
std::filesystem::path InsideRoot(const std::filesystem::path& root, const std::string& path,
                                 const std::string& what);

// InsideRoot of the application's persistent data folder (Application::persistentDataPath).
std::filesystem::path InsideDataFolder(const std::string& path, const std::string& what);

}  // namespace velmor
