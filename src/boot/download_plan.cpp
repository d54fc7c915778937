#include "boot/download_plan.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "boot/asset_path.h"

namespace velmor {

namespace {

using PathIndex = std::unordered_map<std::string, const ManifestConfig*>;

PathIndex IndexByPath(const std::vector<ManifestConfig>& list, const char* which) {
    PathIndex index;
    index.reserve(list.size());
    for (const auto& entry : list)
        if (!index.emplace(entry.path, &entry).second)
            throw ManifestError(std::string("the ") + which + " manifest names the path \"" +
                                entry.path + "\" twice");
    return index;
}

}  // namespace

DownloadPlan DownloadPlan::Compute(const std::vector<ManifestConfig>& local,
                                   const std::vector<ManifestConfig>& remote) {
    PathIndex remoteIndex = IndexByPath(remote, "remote");
    PathIndex localIndex = IndexByPath(local, "local");
    DownloadPlan plan;
    for (const auto& entry : remote) {
        if (entry.size < 0)
            throw ManifestError("the remote manifest states a negative size for \"" + entry.path +
                                "\"");
        auto found = localIndex.find(entry.path);
        if (found == localIndex.end() || found->second->md5 != entry.md5) {
            plan.updateList.push_back(entry);
            plan.totalSize += static_cast<double>(entry.size);
        }
    }
    std::unordered_set<std::string> remoteFiles;
    for (const auto& entry : remote)
        remoteFiles.insert(ToAssetPath(entry.path));
    for (const auto& entry : local) {
        if (remoteIndex.contains(entry.path))
            continue;
        plan.needDeleteList.push_back(entry);
        if (!remoteFiles.contains(ToAssetPath(entry.path)))
            plan.obsoleteFiles.push_back(entry);
    }
    return plan;
}

}  // namespace velmor
