#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bundles/asset_bundle_info.h"
#include "platform/bundles/asset_bundle_loader.h"
#include "platform/engine/singleton.h"

namespace velmor {

// Loads asset bundles: files "<data>/AssetBundles/<name>.bundle" (see
// docs/asset-bundles.md). Every answer comes on the main thread in a later
// frame than the request, from the manager's frame step; requests due in the
// same frame run by priority, higher first, then in request order.
//
// A missing or damaged bundle, or a name that would leave the bundle folder,
// is logged with its name and answered with null.
//
// Each load answered with a bundle counts one reference to it; UnloadBundle gives one
// back, and the bundle is let go when none is left. RemoveBundle lets it go at once.
class AssetBundleManager : public Singleton<AssetBundleManager> {
  public:
    static std::filesystem::path BundleFolder();
    static std::filesystem::path BundleFile(const std::string& name);

    // Makes sure the bundle folder exists, then calls onComplete.
    void Initialize(std::function<void()> onComplete);
    bool isInitialized() const { return initialized_; }

    // Loads the bundle named by an asset name ("Assets.GameRes.icon").
    void LoadAsset(const std::string& assetName, AssetBundleCallback onLoaded);
    // Loads the bundle at a path under the bundle folder, with or without ".bundle".
    void LoadBundle(const std::string& path, int priority, AssetBundleCallback onLoaded);

    AssetBundleLoaderCache& loaderCache() { return cache_; }
    bool IsLoaded(const std::string& name) const { return loaded_.contains(name); }

    // Answers with the bundle's asset of that name (null when it has none, or when the
    // bundle has been unloaded by then) in a later frame.
    void LoadAssetAsync(std::shared_ptr<AssetBundleInfo> bundle, const std::string& assetName,
                        std::function<void(std::shared_ptr<Object>)> onLoaded);

    // The loads answered with the bundle and not yet given back.
    int ReferenceCount(const std::string& name) const;
    // Gives back one reference; lets the bundle go when it was the last. Returns the
    // references left; a bundle that is not loaded gives 0.
    int UnloadBundle(const std::string& name);
    // Lets go of a loaded bundle whatever its references; later loads read it again.
    void RemoveBundle(const std::string& name);
    // Lets go of every loaded bundle and the finished loaders; loads still running go on.
    void RemoveAllBundles();

  protected:
    void Update() override;

  private:
    struct Pending {
        int64_t frame;
        int priority;
        uint64_t sequence;
        std::function<void()> run;
    };
    void Load(std::string name, int priority, AssetBundleCallback onLoaded);
    void Complete(const std::shared_ptr<AssetBundleLoader>& loader);
    std::shared_ptr<AssetBundleInfo> Read(const std::string& name) const;
    void Queue(int priority, std::function<void()> run);
    // Answers a load; a bundle still loaded gains a reference.
    void Deliver(const AssetBundleCallback& callback, const std::shared_ptr<AssetBundleInfo>& info,
                 const std::string& name);
    void Forget(const std::string& name);

    bool initialized_ = false;
    AssetBundleLoaderCache cache_;
    std::map<std::string, std::shared_ptr<AssetBundleInfo>> loaded_;
    std::map<std::string, int> references_;
    std::vector<Pending> pending_;
    uint64_t nextSequence_ = 0;
};

}  // namespace velmor
