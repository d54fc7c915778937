// The local version check: is the packaged content to be copied into storage?
#include <filesystem>

#include "boot/patch_scene.h"
#include "platform/base/read_whole_file.h"
#include "platform/engine/log.h"
#include "platform/settings/settings_store.h"

namespace velmor {

std::string PatchScene::GetCacheVersion() {
    std::string path = (std::filesystem::path(persisUrl) / "version").string();
    if (!std::filesystem::exists(path)) {
        EngineLog::Info("persistent version file dose not exits");
        return "";
    }
    EngineLog::Info("persistent version file exits!");
    return ParseRecord<VersionConfig>(ReadWholeFile(path), path).version;
}

std::string PatchScene::CopyDoneKey() const {
    return platformId + "_" + originalVersionStr;
}

void PatchScene::OnCheckLocalVersion() {
    std::string stored = GetCacheVersion();
    if (stored.empty()) {
        EngineLog::Info("cache version not found,that was first time open game.");
        ClearAndCopyAssets();
        return;
    }
    if (CompareVersion(originalVersionStr, stored) == VERSION_BIGGER) {
        EngineLog::Info("original version was bigger!");
        ShowPage(CLEAR_OLD_RESOURCE);
        After(0.5, [this] { ClearAndCopyAssets(); });
        return;
    }
    EngineLog::Info("original version was samller or equal");
    if (SettingsStore::Current().GetInt(CopyDoneKey(), 0) == 1)
        OnAssetCopyOver();
    else
        ClearAndCopyAssets();
}

void PatchScene::OnAssetCopyOver() {
    EngineLog::Info("local files check over ~");
    EngineLog::Info("start check hotfix files");
    ShowPage(CHECK_VERSION);
    SettingsStore::Current().SetInt(CopyDoneKey(), 1);
    OnCheckHotfix();
}

}  // namespace velmor
