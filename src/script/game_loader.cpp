/*
 * Loads a loader's picture from the asset bundle named after its url and gives the bundle back
 * when the picture is no longer used. LoadExternal starts the request, and its callback ends in
 * OnLoadSuccess or OnLoadFail, which pass the outcome to the toolkit.
 */
#include "script/game_loader.h"

#include "platform/bundles/asset_bundle_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/texture.h"

namespace velmor {

namespace {

constexpr const char* kLoadError = "this error is from game loader";

}  // namespace

void GameLoader::LoadExternal() {
    // The callback holds only a weak reference, so a pending request does not keep the loader
    // alive. shared_from_this needs the loader to be owned by a shared_ptr already.
    std::weak_ptr<GameLoader> weak = std::static_pointer_cast<GameLoader>(shared_from_this());
    std::string requested = url();
    AssetBundleManager::Instance()->LoadAsset(
        AssetName(), [weak, requested](std::shared_ptr<AssetBundleInfo> info) {
            auto loader = weak.lock();
            // A loader that moved on to another url would free this picture
            // under the other url's bundle name; it drops the late answer.
            if (!loader || loader->url() != requested)
                return;
            if (!info || !info->mainAsset) {
                loader->OnLoadFail(kLoadError);
                return;
            }
            loader->OnLoadSuccess(
                std::make_shared<UiTexture>(std::dynamic_pointer_cast<Texture>(info->mainAsset)));
        });
}

void GameLoader::OnLoadSuccess(const std::shared_ptr<UiTexture>& texture) {
    if (url().empty() || isDisposed())
        return;
    ExternalLoadSucceeded(texture);
}

void GameLoader::OnLoadFail(const std::string& error) {
    Log::Warning("load " + url() + " failed: " + error);
    ExternalLoadFailed();
}

void GameLoader::FreeExternal(const std::shared_ptr<UiTexture>& texture) {
    texture->ReleaseRef();
    if (texture->refCount() > 0)
        return;
    // The name is built from the current url, so the url must still be the one this picture was
    // loaded from.
    std::string assetName = AssetName();
    auto* manager = AssetBundleManager::Instance();
    if (manager->loaderCache().Contains(assetName))
        manager->loaderCache().Remove(assetName);
    manager->RemoveBundle(assetName);
    texture->Unload();
}

}  // namespace velmor
