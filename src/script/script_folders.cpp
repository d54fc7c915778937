/*
 * Turns a name from a script into a path inside one of three folders, or throws FileError. Resolve
 * refuses empty names and ".." segments, picks the root, checks write access and last looks at
 * symbolic links, so a path is returned only after each check has passed. The folders are asked
 * for again on each call.
 */
#include "script/script_folders.h"

#include <array>
#include <optional>

#include "platform/base/file_error.h"
#include "platform/base/path_inside.h"
#include "platform/engine/application.h"

namespace velmor {

namespace fs = std::filesystem;

namespace {

struct Root {
    fs::path path;
    bool writable;
};

// The data folder has to stay first: Resolve takes entry 0 for relative names. For absolute ones
// the first root that contains the path wins.
std::array<Root, 3> Roots() {
    return {{{Application::persistentDataPath(), true},
             {Application::streamingAssetsPath(), false},
             {Application::resourcesPath(), false}}};
}

// The part of an absolute path below root, when the path is under it.
std::optional<fs::path> Below(const fs::path& path, const fs::path& root) {
    if (root.empty())
        return std::nullopt;
    fs::path relative = path.lexically_relative(fs::path(root).lexically_normal());
    // A path outside root starts with "..": /data/a seen from /data/b is "../a". An empty result
    // means the two cannot be related at all.
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    return relative == "." ? fs::path() : relative;
}

[[noreturn]] void Refuse(const std::string& name, const std::string& why) {
    throw FileError("the path \"" + name + "\" " + why);
}

}  // namespace

fs::path ScriptFolders::DataFolder() {
    return Application::persistentDataPath();
}

fs::path ScriptFolders::Resolve(const std::string& name, Access access) {
    if (name.empty())
        Refuse(name, "is empty");
    fs::path path(name);
    // Checked before normalizing, which would fold "a/../b" into "b" and hide the segment. Such a
    // name is refused even though it would end inside the folder.
    for (const auto& segment : path)
        if (segment == "..")
            Refuse(name, "may not contain \"..\"");
    std::optional<Root> root;
    fs::path relative;
    if (path.is_relative()) {
        root = Roots()[0];
        if (root->path.empty())
            Refuse(name, "is relative, and there is no data folder");
        relative = path.lexically_normal();
        if (relative == ".")
            relative.clear();
    } else {
        path = path.lexically_normal();
        for (const Root& candidate : Roots()) {
            if (auto below = Below(path, candidate.path)) {
                root = candidate;
                relative = *below;
                break;
            }
        }
        if (!root)
            Refuse(name, "is outside the data folder, the package folder and the resources");
    }
    if (access == Access::Write && !root->writable)
        Refuse(name, "is not in the data folder, the only folder scripts may change");
    if (!relative.empty() && !IsInsideRoot(root->path, relative.string()))
        Refuse(name, "leads out of its folder through a symbolic link");
    // Joining an empty path would add a trailing separator: "/data" / "" gives "/data/".
    if (relative.empty())
        return fs::path(root->path).lexically_normal();
    return (root->path / relative).lexically_normal();
}

}  // namespace velmor
