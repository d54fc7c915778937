#include "platform/bundles/asset_bundle_manager.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

namespace {

std::shared_ptr<Object> AssetNamed(const AssetBundleInfo& bundle, const std::string& name) {
    auto it = bundle.assets.find(name);
    return it == bundle.assets.end() ? nullptr : it->second;
}

std::vector<std::string> AssetNames(const AssetBundleInfo& bundle) {
    std::vector<std::string> names;
    for (const auto& [name, asset] : bundle.assets)
        names.push_back(name);
    return names;
}

}  // namespace

// How scripts reach the textures, text assets and shaders of asset bundles.
void RegisterAssetBundleManager(LuaEnv& env) {
    env.Class<AssetBundleInfo>("AssetBundleInfo")
        .ReadOnlyField("name", &AssetBundleInfo::name)
        .ReadOnlyField("mainAssetName", &AssetBundleInfo::mainAssetName)
        .ReadOnlyField("mainAsset", &AssetBundleInfo::mainAsset)
        .Method("GetAsset", &AssetNamed)
        .Property("assetNames", &AssetNames);
    env.Class<AssetBundleManager>("AssetBundleManager")
        .Base<Component>()
        .Singleton()
        .Method("Initialize", &AssetBundleManager::Initialize)
        .Property("isInitialized", &AssetBundleManager::isInitialized)
        .Method("LoadAsset", &AssetBundleManager::LoadAsset)
        .Method("LoadBundle", &AssetBundleManager::LoadBundle)
        .Method("IsLoaded", &AssetBundleManager::IsLoaded)
        .Method("RemoveBundle", &AssetBundleManager::RemoveBundle)
        .Method("RemoveAllBundles", &AssetBundleManager::RemoveAllBundles);
}

}  // namespace velmor
