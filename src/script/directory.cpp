/*
 * Lists, creates and deletes folders for scripts. Each operation first passes the script's name
 * through ScriptFolders::Resolve, asking for read access to look and write access to change, and
 * from then on works only with the resolved path. The filesystem calls mostly take an error_code,
 * which Fail turns into a FileError with the path and the reason. GetFiles and GetDirectories
 * share List and differ only in the kind of entry they keep.
 */
#include "script/directory.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/base/file_error.h"
#include "script/script_folders.h"

namespace velmor {

namespace fs = std::filesystem;

namespace {

using Access = ScriptFolders::Access;

[[noreturn]] void Fail(const std::string& what, const fs::path& path, const std::string& why) {
    throw FileError("cannot " + what + " " + path.string() + ": " + why);
}

template <class Iterator>
void Collect(Iterator it, const std::string& pattern, bool folders,
             std::vector<std::string>& found) {
    // The pattern is matched against the entry's last name, not its path. FNM_PERIOD keeps "*"
    // from matching a leading ".", so ".cache" is found by ".*" only. An entry whose type cannot
    // be read counts as neither kind and is left out.
    for (const auto& entry : it) {
        std::error_code error;
        bool folder = entry.is_directory(error);
        bool file = entry.is_regular_file(error);
        if ((folders ? folder : file) &&
            fnmatch(pattern.c_str(), entry.path().filename().c_str(), FNM_PERIOD) == 0)
            found.push_back(entry.path().string());
    }
}

std::vector<std::string> List(const std::string& name, const std::string& pattern, bool recursive,
                              bool folders) {
    fs::path path = ScriptFolders::Resolve(name, Access::Read);
    std::error_code error;
    if (!fs::is_directory(path, error))
        Fail("list", path, "no such folder");
    std::vector<std::string> found;
    // The recursive iterator does not descend into links to folders, so a link that points back up
    // cannot make the walk endless.
    if (recursive)
        Collect(fs::recursive_directory_iterator(path, error), pattern, folders, found);
    else
        Collect(fs::directory_iterator(path, error), pattern, folders, found);
    // When the folder cannot be opened the iterator starts at its end and Collect finds nothing;
    // this test keeps that from passing as an empty folder.
    if (error)
        Fail("list", path, error.message());
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

bool Directory::Exists(const std::string& name) {
    std::error_code error;
    return fs::is_directory(ScriptFolders::Resolve(name, Access::Read), error);
}

void Directory::CreateDirectory(const std::string& name) {
    fs::path path = ScriptFolders::Resolve(name, Access::Write);
    std::error_code error;
    fs::create_directories(path, error);
    if (error || !fs::is_directory(path, error))
        Fail("create the folder", path, error ? error.message() : "a file is in the way");
}

void Directory::Delete(const std::string& name, bool recursive) {
    fs::path path = ScriptFolders::Resolve(name, Access::Write);
    std::error_code error;
    // equivalent compares the folders on disk, not their spelling, so another path to the data
    // folder is refused too.
    if (fs::equivalent(path, ScriptFolders::DataFolder(), error))
        Fail("delete", path, "it is the data folder itself");
    // symlink_status looks at the link itself, so a link to a folder is refused here.
    if (!fs::is_directory(fs::symlink_status(path, error)))
        Fail("delete the folder", path, "no such folder");
    if (!recursive && !fs::is_empty(path, error))
        Fail("delete the folder", path, "it is not empty");
    fs::remove_all(path, error);
    if (error)
        Fail("delete the folder", path, error.message());
}

std::vector<std::string> Directory::GetFiles(const std::string& name, const std::string& pattern,
                                             bool recursive) {
    return List(name, pattern, recursive, false);
}

std::vector<std::string> Directory::GetDirectories(const std::string& name,
                                                   const std::string& pattern, bool recursive) {
    return List(name, pattern, recursive, true);
}

}  // namespace velmor
