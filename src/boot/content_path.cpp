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

}  // namespace

ContentPathRefusal RefusedContentPath(const std::filesystem::path& root,
                                      std::string_view assetPath) {
    auto real = RealNameBelow(root, assetPath);
    if (!real)
        return ContentPathRefusal::OutsideRoot;
    // Compared on the real name, so "./version" or a link to the root cannot reach them.
    const std::filesystem::path& name = *real;
    bool atTheRoot = std::distance(name.begin(), name.end()) == 1;
    if ((atTheRoot && IsShellFileName(name.string())) ||
        IsReplacementTemporary(name.filename().string()))
        return ContentPathRefusal::ShellFile;
    return ContentPathRefusal::None;
}

}  // namespace velmor
