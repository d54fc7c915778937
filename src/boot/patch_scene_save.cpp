// Saving an update once every file is fetched: the record of the files it drops, the
// manifest, the version record, then the removal of those files; and the finishing of a
// removal that an earlier run left undone.
#include <filesystem>
#include <memory>

#include "boot/assets_downloader.h"
#include "boot/content_path.h"
#include "boot/obsolete_file_remover.h"
#include "boot/patch_scene.h"
#include "boot/pause_points.h"
#include "platform/base/read_whole_file.h"
#include "platform/base/replace_file.h"
#include "platform/engine/scene_object.h"

namespace velmor {

void PatchScene::OnLoadAssetsOver() {
    EngineLog::Info("all file loaded.");
    UpdateVersionAndManifest();
    EngineLog::Info("version and manifest been updated");
    SceneObject::Destroy(assetsDownloader->sceneObject());
    OnStartGame();
}

// The manifest goes first: a kill between the two saves leaves the new manifest
// with the old version, and the next boot finds nothing to fetch and saves the
// version. Each file is replaced whole, so neither is ever missing or torn. The
// files to remove are recorded before the manifest that drops them, so that a
// kill at any later moment leaves them to the next boot.
void PatchScene::UpdateVersionAndManifest() {
    cacheVersionConfig->version = remoteVersionValue;
    WaitForObsoleteRemoval();
    Pause(PausePoint::BeforeSaves);
    if (!downloadPlan_.obsoleteFiles.empty()) {
        ObsoleteFileRemover::WriteRecord(persisUrl, downloadPlan_.obsoleteFiles);
        Pause(PausePoint::RemovalRecorded);
    }
    ReplaceFile(persisUrl + "/" + VersionConfig::manifestName, remoteManifestStr);
    Pause(PausePoint::BetweenSaves);
    ReplaceFile(persisUrl + "/version", WriteRecord(*cacheVersionConfig));
    RemoveObsoleteFiles();
}

void PatchScene::RemoveObsoleteFiles() {
    if (downloadPlan_.obsoleteFiles.empty())
        return;
    Pause(PausePoint::BeforeObsoleteRemoval);
    obsoleteFileRemover_ =
        std::make_shared<ObsoleteFileRemover>(persisUrl, downloadPlan_.obsoleteFiles);
}

// A removal record left by a run that ended before its removal finished: the files
// it names that the saved manifest does not name go now. Without a saved manifest
// (a first start) the record waits for one.
void PatchScene::ResumeObsoleteRemoval() {
    std::filesystem::path manifest = std::filesystem::path(persisUrl) / VersionConfig::manifestName;
    std::optional<std::vector<ManifestConfig>> removals;
    try {
        if (!std::filesystem::exists(std::filesystem::path(persisUrl) / kRemovalRecordName) ||
            !std::filesystem::exists(manifest))
            return;
        auto saved =
            ParseRecord<ManifestList>(ReadWholeFile(manifest), manifest.string()).assetsList;
        removals = ObsoleteFileRemover::RecordedRemovals(persisUrl, saved);
    } catch (const std::exception& e) {
        EngineLog::Warning(std::string("the removal of obsolete files left by an earlier run "
                                       "waits: ") +
                           e.what());
        return;
    }
    if (!removals)
        return;
    EngineLog::Info("finishing the removal of " + std::to_string(removals->size()) +
                    " obsolete files left by an earlier run");
    obsoleteFileRemover_ = std::make_shared<ObsoleteFileRemover>(persisUrl, std::move(*removals));
}

void PatchScene::WaitForObsoleteRemoval() {
    obsoleteFileRemover_.reset();
}

void PatchScene::SaveStrToFile(const std::string& savePath, const std::string& saveStr) {
    ReplaceFile(savePath, saveStr);
    EngineLog::Info(savePath);
    EngineLog::Info("file create succeess !");
}

}  // namespace velmor
