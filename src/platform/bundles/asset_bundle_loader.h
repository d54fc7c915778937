#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bundles/asset_bundle_info.h"

namespace velmor {

// The load of one bundle: waiting callbacks while it runs, then its result.
class AssetBundleLoader {
  public:
    explicit AssetBundleLoader(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool isDone() const { return done_; }
    // The loaded bundle once done; null while loading.
    const std::shared_ptr<AssetBundleInfo>& info() const { return info_; }

  private:
    friend class AssetBundleManager;
    std::string name_;
    bool done_ = false;
    std::shared_ptr<AssetBundleInfo> info_;
    std::vector<AssetBundleCallback> waiting_;
};

// Loaders by bundle (asset) name: a load joins the loader already running for
// its name. A failed load leaves no entry.
class AssetBundleLoaderCache {
  public:
    bool Contains(const std::string& name) const { return loaders_.contains(name); }
    // Returns whether there was an entry.
    bool Remove(const std::string& name) { return loaders_.erase(name) > 0; }
    std::shared_ptr<AssetBundleLoader> Find(const std::string& name) const {
        auto it = loaders_.find(name);
        return it == loaders_.end() ? nullptr : it->second;
    }
    size_t size() const { return loaders_.size(); }

  private:
    friend class AssetBundleManager;
    std::map<std::string, std::shared_ptr<AssetBundleLoader>> loaders_;
};

}  // namespace velmor
