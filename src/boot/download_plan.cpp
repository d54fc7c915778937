/*
 * Compares the local manifest with the remote one and works out what to fetch and what to remove.
 * Entries are matched by manifest path and compared by md5, but whether the file of a dropped
 * entry may go is settled by asset path, so that a file the remote list still uses is kept.
 * Dropped files that stand where a new file or its folders must be are then moved from
 * obsoleteFiles to droppedInTheWay, under the entry that needs the place.
 */
#include "boot/download_plan.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "boot/asset_path.h"

namespace velmor {

namespace {

using PathIndex = std::unordered_map<std::string, const ManifestConfig*>;

// The asset path without "." segments, doubled or trailing separators, so that the
// folders on the way of two spellings compare equal.
std::string NormalAssetPath(const std::string& manifestPath) {
    std::filesystem::path normal =
        std::filesystem::path(ToAssetPath(manifestPath)).lexically_normal();
    // A trailing separator survives lexically_normal and leaves the file name empty: "a//b/./"
    // becomes "a/b/", whose parent path is "a/b".
    if (!normal.has_filename())
        normal = normal.parent_path();
    return normal.generic_string();
}

// The folders on the way to an asset path: "a/b/c" gives "a" and "a/b".
std::vector<std::string> FoldersOnTheWay(const std::string& normalPath) {
    std::vector<std::string> folders;
    for (size_t slash = normalPath.find('/'); slash != std::string::npos;
         slash = normalPath.find('/', slash + 1))
        folders.push_back(normalPath.substr(0, slash));
    return folders;
}

// Moves the dropped files that a new file of the update needs out of its way from
// obsoleteFiles into droppedInTheWay.
void FindDroppedInTheWay(DownloadPlan& plan) {
    // Two lookups for the two kinds of clash: droppedByPath finds a dropped file "a" when the new
    // file is "a/b", and droppedBelow finds a dropped "a/b/c" when the new file is "a/b".
    std::unordered_map<std::string, size_t> droppedByPath;
    std::unordered_map<std::string, std::vector<size_t>> droppedBelow;
    for (size_t i = 0; i < plan.obsoleteFiles.size(); ++i) {
        std::string normal = NormalAssetPath(plan.obsoleteFiles[i].path);
        for (const auto& folder : FoldersOnTheWay(normal))
            droppedBelow[folder].push_back(i);
        droppedByPath.emplace(std::move(normal), i);
    }
    std::vector<bool> inTheWay(plan.obsoleteFiles.size(), false);
    for (const auto& entry : plan.updateList) {
        std::string normal = NormalAssetPath(entry.path);
        std::vector<size_t> found;
        for (const auto& folder : FoldersOnTheWay(normal))
            if (auto dropped = droppedByPath.find(folder); dropped != droppedByPath.end())
                found.push_back(dropped->second);
        if (auto below = droppedBelow.find(normal); below != droppedBelow.end())
            found.insert(found.end(), below->second.begin(), below->second.end());
        for (size_t index : found) {
            // One dropped file can block several new entries; it is then listed under each of
            // them, and the flag takes it out of obsoleteFiles once.
            plan.droppedInTheWay[entry.path].push_back(ToAssetPath(plan.obsoleteFiles[index].path));
            inTheWay[index] = true;
        }
    }
    std::vector<ManifestConfig> obsolete;
    for (size_t i = 0; i < plan.obsoleteFiles.size(); ++i)
        if (!inTheWay[i])
            obsolete.push_back(std::move(plan.obsoleteFiles[i]));
    plan.obsoleteFiles = std::move(obsolete);
}

// The index points into the given list, which must therefore outlive it and stay unchanged. A
// repeated path throws, since a lookup could otherwise see just one of the two entries.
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
        // Checked for each remote entry, changed or not, before its size can lower totalSize.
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
        // A local entry may be gone from the remote list while another remote path maps to the
        // same asset path. It is then in needDeleteList but not in obsoleteFiles, because that
        // file is still wanted.
        if (!remoteFiles.contains(ToAssetPath(entry.path)))
            plan.obsoleteFiles.push_back(entry);
    }
    // With nothing to fetch nothing is written, so nothing is in the way.
    if (plan.totalSize > 0)
        FindDroppedInTheWay(plan);
    return plan;
}

}  // namespace velmor
