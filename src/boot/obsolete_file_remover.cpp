/*
 * Removes the files of dropped manifest entries on a worker thread and keeps their list on disk
 * until the work is done. WriteRecord stores the list, RecordedRemovals reads it back without the
 * entries that are in use again, and the constructor starts RemoveAll on the entries it is given.
 */
#include "boot/obsolete_file_remover.h"

#include <system_error>
#include <unordered_set>

#include "boot/asset_path.h"
#include "boot/content_path.h"
#include "boot/pause_points.h"
#include "platform/base/read_whole_file.h"
#include "platform/base/replace_file.h"
#include "platform/engine/log.h"

namespace velmor {

namespace fs = std::filesystem;

ObsoleteFileRemover::ObsoleteFileRemover(fs::path storageRoot, std::vector<ManifestConfig> entries)
    : storageRoot_(std::move(storageRoot)), entries_(std::move(entries)) {
    // Started in the body, when every member is initialised, because RemoveAll uses them from its
    // first step.
    worker_ = std::thread([this] { RemoveAll(); });
}

ObsoleteFileRemover::~ObsoleteFileRemover() {
    // The thread works on this object's members, so they must not go before it has ended.
    worker_.join();
}

void ObsoleteFileRemover::WriteRecord(const fs::path& storageRoot,
                                      const std::vector<ManifestConfig>& entries) {
    // The qualified name reaches the free function that serialises a record; the plain name would
    // find this member.
    ReplaceFile(storageRoot / kRemovalRecordName, velmor::WriteRecord(ManifestList{entries}));
}

std::optional<std::vector<ManifestConfig>> ObsoleteFileRemover::RecordedRemovals(
    const fs::path& storageRoot, const std::vector<ManifestConfig>& saved) {
    fs::path record = storageRoot / kRemovalRecordName;
    if (!fs::exists(record))
        return std::nullopt;
    auto recorded = ParseRecord<ManifestList>(ReadWholeFile(record), record.string()).assetsList;
    std::unordered_set<std::string> named;
    // Both sides are compared as asset paths: a recorded "ui#a.png" is left out when the saved
    // manifest names "ui/a.png", since that file is wanted again.
    for (const auto& entry : saved)
        named.insert(ToAssetPath(entry.path));
    std::vector<ManifestConfig> removals;
    for (auto& entry : recorded)
        if (!named.contains(ToAssetPath(entry.path)))
            removals.push_back(std::move(entry));
    return removals;
}

void ObsoleteFileRemover::DeleteRecord(const fs::path& storageRoot) {
    std::error_code error;
    fs::remove(storageRoot / kRemovalRecordName, error);
    if (error)
        Log::Warning("cannot remove the record of obsolete files: " + error.message());
}

void ObsoleteFileRemover::RemoveAll() {
    size_t done = 0;
    ContentPathChecker paths(storageRoot_);
    for (const auto& entry : entries_) {
        RemoveFile(paths, ToAssetPath(entry.path), entry.path);
        Pause(PausePoint::ObsoleteFileRemoved, ++done);
    }
    // Deleted only after the whole list: any earlier, an interruption would lose the entries not
    // yet reached. Entries that failed or were refused go with the record too.
    DeleteRecord(storageRoot_);
    Pause(PausePoint::AfterObsoleteRemoval);
    finished_.store(true, std::memory_order_release);
}

bool ObsoleteFileRemover::RemoveFile(ContentPathChecker& paths, const std::string& assetPath,
                                     const std::string& entryPath) {
    // This has to precede the join below, where an absolute path would replace the root instead of
    // extending it.
    switch (paths.Refused(assetPath)) {
        case ContentPathRefusal::OutsideRoot:
            Log::Warning("obsolete file " + entryPath +
                         " not removed: its path leaves the storage root");
            return false;
        case ContentPathRefusal::ShellFile:
            Log::Warning("obsolete file " + entryPath +
                         " not removed: it is one of the shell's own files");
            return false;
        case ContentPathRefusal::None:
            break;
    }
    fs::path file = paths.root() / assetPath;
    std::error_code error;
    // A file that is already gone gives false without an error, as when an interrupted list is run
    // again, and passes without a log line.
    if (fs::remove(file, error)) {
        Log::Info("removed obsolete file " + file.string());
        return true;
    }
    if (error)
        Log::Warning("cannot remove obsolete file " + file.string() + ": " + error.message());
    return false;
}

}  // namespace velmor
