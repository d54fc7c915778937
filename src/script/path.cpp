#include "script/path.h"

#include <filesystem>

#include "script/script_folders.h"

namespace velmor {

namespace fs = std::filesystem;

std::string Path::Combine(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty())
        return a + b;
    return (fs::path(a) / fs::path(b)).string();
}

std::string Path::GetFileName(const std::string& path) {
    return fs::path(path).filename().string();
}

std::string Path::GetFileNameWithoutExtension(const std::string& path) {
    return fs::path(path).stem().string();
}

std::string Path::GetExtension(const std::string& path) {
    return fs::path(path).extension().string();
}

std::string Path::GetDirectoryName(const std::string& path) {
    return fs::path(path).parent_path().string();
}

std::string Path::GetFullPath(const std::string& name) {
    return ScriptFolders::Resolve(name, ScriptFolders::Access::Read).string();
}

}  // namespace velmor
