// Saving an update once every file is fetched: the manifest, then the version
// record, then the removal of the files the new manifest no longer names.
#include <memory>

#include "boot/assets_downloader.h"
#include "boot/obsolete_file_remover.h"
#include "boot/patch_scene.h"
#include "boot/pause_points.h"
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
// version. Each file is replaced whole, so neither is ever missing or torn.
void PatchScene::UpdateVersionAndManifest() {
    cacheVersionConfig->version = remoteVersionValue;
    Pause(PausePoint::BeforeSaves);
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

void PatchScene::SaveStrToFile(const std::string& savePath, const std::string& saveStr) {
    ReplaceFile(savePath, saveStr);
    EngineLog::Info(savePath);
    EngineLog::Info("file create succeess !");
}

}  // namespace velmor
