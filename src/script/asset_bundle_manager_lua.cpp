#include "platform/bundles/asset_bundle_manager.h"
#include "platform/engine/text_asset.h"
#include "platform/lua/lua_bindings.h"
#include "script/libraries_lua.h"

namespace velmor {

namespace {

std::vector<std::string> AssetNames(const AssetBundleInfo& bundle) {
    std::vector<std::string> names;
    for (const auto& [name, asset] : bundle.assets)
        names.push_back(name);
    return names;
}

}  // namespace

void RegisterAssetBundleManager(LuaEnv& env) {
    // A fuller registration of the engine's assets may have come first.
    if (!env.FindClass(typeid(TextAsset)))
        env.Class<TextAsset>("TextAsset")
            .Base<Object>()
            .Property("name", &TextAsset::name)
            .Property("text", &TextAsset::text);
    env.Enum<AssetKind>("AssetKind")
        .Value("Texture", AssetKind::Texture)
        .Value("Shader", AssetKind::Shader)
        .Value("Text", AssetKind::Text);
    env.Class<AssetBundleInfo>("AssetBundle")
        .ReadOnlyField("name", &AssetBundleInfo::name)
        .ReadOnlyField("mainAssetName", &AssetBundleInfo::mainAssetName)
        .ReadOnlyField("kind", &AssetBundleInfo::kind)
        .ReadOnlyField("unloaded", &AssetBundleInfo::unloaded)
        .Property(
            "mainAsset",
            [](const AssetBundleInfo& bundle) { return bundle.LoadAsset(bundle.mainAssetName); })
        .Method("LoadAsset", &AssetBundleInfo::LoadAsset)
        .Method("Contains", [](const AssetBundleInfo& bundle,
                               const std::string& name) { return bundle.assets.contains(name); })
        .Method("GetAllAssetNames", &AssetNames)
        .Property("assetNames", &AssetNames)
        .Method("GetAsset", [](const AssetBundleInfo& bundle, const std::string& name) {
            auto it = bundle.assets.find(name);
            return it == bundle.assets.end() ? nullptr : it->second;
        });
    env.Class<AssetBundleManager>("AssetBundleManager")
        .Base<Component>()
        .Singleton()
        .Method("Initialize", &AssetBundleManager::Initialize)
        .Property("isInitialized", &AssetBundleManager::isInitialized)
        .Method("LoadBundle", &AssetBundleManager::LoadBundle, Defaults(AssetBundleCallback()))
        .Method(
            "LoadBundle",
            [](AssetBundleManager& manager, const std::string& path, AssetBundleCallback onLoaded) {
                manager.LoadBundle(path, 0, std::move(onLoaded));
            })
        .Method("LoadAsset", &AssetBundleManager::LoadAsset)
        .Method("LoadAssetAsync", &AssetBundleManager::LoadAssetAsync)
        .Method("IsLoaded", &AssetBundleManager::IsLoaded)
        .Method("ReferenceCount", &AssetBundleManager::ReferenceCount)
        .Method("UnloadBundle", &AssetBundleManager::UnloadBundle)
        .Method("RemoveBundle", &AssetBundleManager::RemoveBundle)
        .Method("RemoveAllBundles", &AssetBundleManager::RemoveAllBundles);
}

}  // namespace velmor
