/*
 * Decides whether an update may touch a path below the storage root, judging by the real name
 * behind links rather than by the spelling given. RefusedContentPath resolves one whole path;
 * ContentPathChecker resolves each folder once, keeps the answer and joins the file name to it.
 * Names that resolve go through RefusedRealName either way, so both apply the same rules.
 */
#include "boot/content_path.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "boot/records/version_config.h"
#include "platform/base/path_inside.h"
#include "platform/base/replace_file.h"
#include "platform/settings/settings_store.h"

namespace velmor {

namespace {

bool IsShellFileName(const std::string& name) {
    const std::string store = SettingsStore::kFileName;
    const std::string names[] = {"version",
                                 VersionConfig::manifestName,
                                 "donwload_cache.txt",
                                 std::string(kRemovalRecordName),
                                 store,
                                 store + "-wal",
                                 store + "-shm",
                                 "velmor.log",
                                 "gameLog.log"};
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Compared on the real name, so "./version" or a link to the root cannot reach them.
ContentPathRefusal RefusedRealName(const std::optional<std::filesystem::path>& real) {
    if (!real)
        return ContentPathRefusal::OutsideRoot;
    const std::filesystem::path& name = *real;
    // A single component means the file lies directly in the root: "version" is refused there,
    // "maps/version" is not. Replacement temporaries are refused in every folder.
    bool atTheRoot = std::distance(name.begin(), name.end()) == 1;
    if ((atTheRoot && IsShellFileName(name.string())) ||
        IsReplacementTemporary(name.filename().string()))
        return ContentPathRefusal::ShellFile;
    return ContentPathRefusal::None;
}

}  // namespace

ContentPathRefusal RefusedContentPath(const std::filesystem::path& root,
                                      std::string_view assetPath) {
    return RefusedRealName(RealNameBelow(root, assetPath));
}

ContentPathRefusal ContentPathChecker::Refused(std::string_view assetPath) {
    if (!IsRelativeInside(assetPath))
        return ContentPathRefusal::OutsideRoot;
    const std::filesystem::path relative = std::filesystem::path(assetPath).lexically_normal();
    const std::filesystem::path name = relative.filename();
    std::error_code error;
    // A path that ends in a separator or names the root has no file name to join to a folder, and
    // a link has its real place elsewhere, so these are resolved whole. A file that does not exist
    // yet is no link and goes on.
    if (name.empty() || name == "." ||
        std::filesystem::symlink_status(root_ / relative, error).type() ==
            std::filesystem::file_type::symlink)
        return RefusedContentPath(root_, assetPath);
    const std::string folder = relative.parent_path().string();
    // A folder outside the root is remembered too, as an empty optional, and entries stay for the
    // checker's lifetime.
    auto known = folders_.find(folder);
    if (known == folders_.end())
        known = folders_.emplace(folder, RealNameBelow(root_, folder.empty() ? "." : folder)).first;
    if (!known->second)
        return ContentPathRefusal::OutsideRoot;
    return RefusedRealName((*known->second / name).lexically_normal());
}

}  // namespace velmor
