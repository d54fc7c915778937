// The manifest comparison and the download of an update.
#include "boot/patch_scene.h"

namespace velmor {

void PatchScene::OnCheckManifest(const std::string& manifestUrl, const std::string& preUrl) {
    EngineLog::Info("remote manifestUrl is " + manifestUrl + "/" + VersionConfig::manifestName);
    EngineLog::Warning("content update from " + preUrl + " is not available in this build");
}

}  // namespace velmor
