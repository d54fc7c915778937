#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "boot/records/manifest_list.h"

namespace velmor {

// A manifest that cannot be planned from (a path named twice, a negative size).
class ManifestError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What an update has to do, from the local and the remote manifest.
struct DownloadPlan {
    // Remote entries that the local manifest lacks or states another md5 for, in remote order.
    std::vector<ManifestConfig> updateList;
    // Local entries that the remote manifest no longer names, in local order.
    std::vector<ManifestConfig> needDeleteList;
    // The entries of needDeleteList whose file no remote entry names ("a#b" and "a/b"
    // are the same file) and that no new file needs out of its way: the files that may be
    // removed once the update is saved.
    std::vector<ManifestConfig> obsoleteFiles;
    // By the path of an entry of the update list: the dropped files (as asset paths, "/"
    // between folders) that stand where it needs a folder ("ui" for "ui#login.png") or
    // below its own place ("ui#login.png" for "ui"). They go just before it is written.
    // Empty when the total size is 0: nothing is fetched then.
    std::map<std::string, std::vector<std::string>> droppedInTheWay;
    // Sum of the sizes of the update list.
    double totalSize = 0;

    // Throws ManifestError when either list names a path twice or the remote list
    // states a negative size.
    static DownloadPlan Compute(const std::vector<ManifestConfig>& local,
                                const std::vector<ManifestConfig>& remote);
};

}  // namespace velmor
