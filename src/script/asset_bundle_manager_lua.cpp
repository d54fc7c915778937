/*
 * Opens the asset bundle manager and the bundles it loads to Lua scripts. A script asks the one
 * manager for a bundle and receives it, or nil, through a callback in a later frame; it then takes
 * assets from the bundle by name. Loads answered with a bundle count as references, and each is
 * given back with UnloadBundle. Bundle objects can outlive their time in the manager, which is why
 * some lookups fail after unloading and others do not.
 */
#include "platform/bundles/asset_bundle_manager.h"
#include "platform/engine/text_asset.h"
#include "platform/lua/lua_bindings.h"
#include "script/libraries_lua.h"

namespace velmor {

namespace {

// Reads the asset map directly without looking at the unloaded flag. The names come in the map's
// own iteration order, so the sorted order promised to scripts depends on that container keeping
// its keys sorted. A bundle without assets gives an empty list.
std::vector<std::string> AssetNames(const AssetBundleInfo& bundle) {
    std::vector<std::string> names;
    for (const auto& [name, asset] : bundle.assets)
        names.push_back(name);
    return names;
}

}  // namespace

// TextAsset is registered here only if the environment has no class for that type yet, so that
// scripts can read the text assets they get from bundles. The check sees only earlier
// registrations, so a fuller one has to run before this function.
void RegisterAssetBundleManager(LuaEnv& env) {
    // A fuller registration of the engine's assets may have come first.
    if (!env.FindClass(typeid(TextAsset)))
        env.Class<TextAsset>("TextAsset")
            .Doc("A text file shipped as an asset, its bytes kept exactly as stored.")
            .Base<Object>()
            .Property("name", &TextAsset::name)
            .Doc("The asset's name.")
            .Property("text", &TextAsset::text)
            .Doc("The file's whole text, exactly as stored.");
    env.Enum<AssetKind>("AssetKind")
        .Doc("What an asset of a bundle is.")
        .Value("Texture", AssetKind::Texture)
        .Doc("A decoded picture.")
        .Value("Shader", AssetKind::Shader)
        .Doc("The source of a shader.")
        .Value("Text", AssetKind::Text)
        .Doc("A text asset.");
    // The fields are read-only because they mirror the manager's bookkeeping. The main asset is
    // looked up by name through LoadAsset and therefore fails on an unloaded bundle just as
    // LoadAsset does.
    env.Class<AssetBundleInfo>("AssetBundle")
        .Doc("A loaded asset bundle: its assets by name and its main asset.")
        .ReadOnlyField("name", &AssetBundleInfo::name)
        .Doc("The bundle's name, its file's path under the bundle folder without \".bundle\".")
        .ReadOnlyField("mainAssetName", &AssetBundleInfo::mainAssetName)
        .Doc("The name of the bundle's main asset.")
        .ReadOnlyField("kind", &AssetBundleInfo::kind)
        .Doc("What the main asset is (an AssetKind).")
        .ReadOnlyField("unloaded", &AssetBundleInfo::unloaded)
        .Doc("Whether the manager has let the bundle go; its assets stay with those holding them.")
        .Property(
            "mainAsset",
            [](const AssetBundleInfo& bundle) { return bundle.LoadAsset(bundle.mainAssetName); })
        .Doc("The main asset (a texture, shader or text asset); an error once unloaded.")
        .Method("LoadAsset", &AssetBundleInfo::LoadAsset)
        .Doc("The asset of that name, or nil when there is none; an error once unloaded.")
        .Method("Contains", [](const AssetBundleInfo& bundle,
                               const std::string& name) { return bundle.assets.contains(name); })
        .Doc("Whether the bundle has an asset of that name.")
        .Method("GetAllAssetNames", &AssetNames)
        .Doc("The names of all the bundle's assets, in sorted order.")
        .Property("assetNames", &AssetNames)
        .Doc("The names of all the bundle's assets, in sorted order.")
        .Method("GetAsset",
                [](const AssetBundleInfo& bundle, const std::string& name) {
                    auto it = bundle.assets.find(name);
                    // The null pointer converts to the type of the stored asset, which gives the
                    // lambda a single return type and scripts a nil for an unknown name.
                    return it == bundle.assets.end() ? nullptr : it->second;
                })
        .Doc("The asset of that name, or nil; works on an unloaded bundle, unlike LoadAsset.");
    // LoadBundle has two forms under one name: path, priority and an optional callback, or path
    // and callback. References must balance: after two answered loads, the first UnloadBundle
    // gives 1 and the second gives 0 and lets the bundle go. RemoveBundle ignores that count, so
    // other holders of the bundle then find it unloaded.
    env.Class<AssetBundleManager>("AssetBundleManager")
        .Doc("Loads the asset bundles of the data folder's AssetBundles folder, answering later.")
        .Base<Component>()
        .Singleton()
        .Doc("The one bundle manager.")
        .Method("Initialize", &AssetBundleManager::Initialize)
        .Doc("Makes sure the bundle folder exists, then calls the function in a later frame.")
        .Property("isInitialized", &AssetBundleManager::isInitialized)
        .Doc("Whether Initialize has been called.")
        .Method("LoadBundle", &AssetBundleManager::LoadBundle, Defaults(AssetBundleCallback()))
        .Doc("Loads the bundle at the path; loads due in one frame go by priority, higher first.")
        .Method(
            "LoadBundle",
            [](AssetBundleManager& manager, const std::string& path, AssetBundleCallback onLoaded) {
                // The short form loads at priority 0, so a load of priority 1 due in the same
                // frame goes first. The callback arrives by value and is moved on to spare another
                // copy.
                manager.LoadBundle(path, 0, std::move(onLoaded));
            })
        .Doc("Loads the bundle at the path and calls back, in a later frame, with it or nil.")
        .Method("LoadAsset", &AssetBundleManager::LoadAsset)
        .Doc("Loads the bundle named by an asset name (\"Assets.GameRes.icon\") and calls back.")
        .Method("LoadAssetAsync", &AssetBundleManager::LoadAssetAsync)
        .Doc("Calls the function with the bundle's asset of that name, or nil, in a later frame.")
        .Method("IsLoaded", &AssetBundleManager::IsLoaded)
        .Doc("Whether the bundle of that name is loaded and kept.")
        .Method("ReferenceCount", &AssetBundleManager::ReferenceCount)
        .Doc("How many loads answered with the bundle have not been given back.")
        .Method("UnloadBundle", &AssetBundleManager::UnloadBundle)
        .Doc("Gives back one reference, letting the bundle go at the last; gives the ones left.")
        .Method("RemoveBundle", &AssetBundleManager::RemoveBundle)
        .Doc("Lets the bundle go whatever its references; later loads read it again.")
        .Method("RemoveAllBundles", &AssetBundleManager::RemoveAllBundles)
        .Doc("Lets every loaded bundle go; loads still running go on.");
}

}  // namespace velmor
