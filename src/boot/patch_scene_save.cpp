// Saving an update once every file is fetched: the manifest, then the version
// record, then the removal of the files the new manifest no longer names.
#include <csignal>
#include <cstdlib>
#include <memory>

#include "boot/assets_downloader.h"
#include "boot/atomic_file.h"
#include "boot/obsolete_file_remover.h"
#include "boot/patch_scene.h"
#include "platform/engine/scene_object.h"

namespace velmor {

namespace {

// Set in the environment of a test that kills the shell between the two saves: the
// process stops itself there.
constexpr const char* kStopBetweenSavesVariable = "VELMOR_TEST_STOP_BETWEEN_SAVES";

}  // namespace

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
    ReplaceFileAtomically(persisUrl + "/" + VersionConfig::manifestName, remoteManifestStr);
    if (std::getenv(kStopBetweenSavesVariable))
        std::raise(SIGSTOP);
    ReplaceFileAtomically(persisUrl + "/version", WriteRecord(*cacheVersionConfig));
    RemoveObsoleteFiles();
}

void PatchScene::RemoveObsoleteFiles() {
    if (downloadPlan_.obsoleteFiles.empty())
        return;
    obsoleteFileRemover_ =
        std::make_shared<ObsoleteFileRemover>(persisUrl, downloadPlan_.obsoleteFiles);
}

void PatchScene::SaveStrToFile(const std::string& savePath, const std::string& saveStr) {
    ReplaceFileAtomically(savePath, saveStr);
    EngineLog::Info(savePath);
    EngineLog::Info("file create succeess !");
}

}  // namespace velmor
