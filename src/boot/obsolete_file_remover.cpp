#include "boot/obsolete_file_remover.h"

#include <system_error>

#include "boot/asset_path.h"
#include "boot/pause_points.h"
#include "platform/base/path_inside.h"
#include "platform/engine/log.h"

namespace velmor {

ObsoleteFileRemover::ObsoleteFileRemover(std::filesystem::path storageRoot,
                                         std::vector<ManifestConfig> entries)
    : storageRoot_(std::move(storageRoot)), entries_(std::move(entries)) {
    worker_ = std::thread([this] { RemoveAll(); });
}

ObsoleteFileRemover::~ObsoleteFileRemover() {
    worker_.join();
}

void ObsoleteFileRemover::RemoveAll() {
    for (const auto& entry : entries_)
        RemoveOne(entry);
    Pause(PausePoint::AfterObsoleteRemoval);
    finished_.store(true, std::memory_order_release);
}

void ObsoleteFileRemover::RemoveOne(const ManifestConfig& entry) {
    std::string assetPath = ToAssetPath(entry.path);
    if (!IsInsideRoot(storageRoot_, assetPath)) {
        Log::Warning("obsolete file " + entry.path +
                     " not removed: its path leaves the storage root");
        return;
    }
    std::filesystem::path file = storageRoot_ / assetPath;
    std::error_code error;
    if (std::filesystem::remove(file, error)) {
        Log::Info("removed obsolete file " + file.string());
        return;
    }
    if (error)
        Log::Warning("cannot remove obsolete file " + file.string() + ": " + error.message());
}

}  // namespace velmor
