/*
 * Serves bundle requests from a queue that is run by the frame step. A request for a loaded bundle
 * is queued as an answer, one for a bundle being loaded joins its loader, and others get a new
 * loader whose queued completion reads the file and answers everyone waiting. The maps of loaded
 * bundles, references and loaders share one key, the name without its extension. File reading
 * happens inside the frame step, so a large bundle holds up that frame.
 */
#include "platform/bundles/asset_bundle_manager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/path_inside.h"
#include "platform/bundles/asset_bundle_reader.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/engine/traced_error.h"

namespace velmor {

namespace {

constexpr std::string_view kBundleExtension = ".bundle";

// Removes one extension at most: "ui.bundle" and "ui" both give the key "ui", while
// "ui.bundle.bundle" gives "ui.bundle".
std::string WithoutExtension(std::string path) {
    if (path.ends_with(kBundleExtension))
        path.resize(path.size() - kBundleExtension.size());
    return path;
}

// A callback that throws ends only its own answer.
void Answer(const AssetBundleCallback& callback, const std::shared_ptr<AssetBundleInfo>& info,
            const std::string& name) {
    try {
        callback(info);
    } catch (const std::exception& e) {
        LogFailure("the callback for asset bundle " + name + " failed: " + e.what(), e);
    }
}

}  // namespace

std::filesystem::path AssetBundleManager::BundleFolder() {
    return std::filesystem::path(Application::persistentDataPath()) / "AssetBundles";
}

// The extension is appended, not substituted, because names may contain dots:
// "Assets.GameRes.icon" must become "Assets.GameRes.icon.bundle" and keep its last part.
std::filesystem::path AssetBundleManager::BundleFile(const std::string& name) {
    return BundleFolder() / (name + std::string(kBundleExtension));
}

void AssetBundleManager::Initialize(std::function<void()> onComplete) {
    std::error_code error;
    std::filesystem::create_directories(BundleFolder(), error);
    if (error)
        Log::Error("cannot create the asset bundle folder " + BundleFolder().string() + ": " +
                   error.message());
    initialized_ = true;
    Queue(0, [onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    });
}

void AssetBundleManager::LoadAsset(const std::string& assetName, AssetBundleCallback onLoaded) {
    Load(assetName, 0, std::move(onLoaded));
}

void AssetBundleManager::LoadBundle(const std::string& path, int priority,
                                    AssetBundleCallback onLoaded) {
    Load(WithoutExtension(path), priority, std::move(onLoaded));
}

void AssetBundleManager::Load(std::string name, int priority, AssetBundleCallback onLoaded) {
    // An empty std::function would throw when called, so a request without a callback gets one
    // that does nothing. It still loads the bundle and counts a reference.
    if (!onLoaded)
        onLoaded = [](std::shared_ptr<AssetBundleInfo>) {};
    if (!IsSafeRelativePath(name) ||
        !IsInsideRoot(BundleFolder(), name + std::string(kBundleExtension))) {
        Log::Error("asset bundle name refused: \"" + name + "\"");
        Queue(priority,
              [onLoaded = std::move(onLoaded), name] { Answer(onLoaded, nullptr, name); });
        return;
    }
    if (auto it = loaded_.find(name); it != loaded_.end()) {
        // The lambda holds the bundle itself, so it can still be answered if it is let go before
        // the queue runs. Deliver then sees the unloaded flag and counts no reference.
        Queue(priority, [this, onLoaded = std::move(onLoaded), info = it->second, name] {
            Deliver(onLoaded, info, name);
        });
        return;
    }
    auto loader = cache_.Find(name);
    // A finished loader may still be cached after its bundle was let go; it is replaced below,
    // since nothing would run its waiting list again. A request that joins a running loader takes
    // that loader's place in the queue, and its own priority has no effect.
    if (loader && !loader->isDone()) {
        loader->waiting_.push_back(std::move(onLoaded));
        return;
    }
    loader = std::make_shared<AssetBundleLoader>(name);
    loader->waiting_.push_back(std::move(onLoaded));
    cache_.loaders_[name] = loader;
    Queue(priority, [this, loader] { Complete(loader); });
}

void AssetBundleManager::Complete(const std::shared_ptr<AssetBundleLoader>& loader) {
    // This refers to a string inside the loader. The queued lambda owns the loader too, so the
    // name stays valid even if a callback removes the cache entry.
    const std::string& name = loader->name();
    // The bundle can already be here when the cache entry was removed during a load and a second
    // loader was started for the same name. The later one to complete shares that bundle and does
    // not read the file again.
    auto it = loaded_.find(name);
    auto info = it != loaded_.end() ? it->second : Read(name);
    loader->done_ = true;
    loader->info_ = info;
    if (info)
        loaded_[name] = info;
    else if (cache_.Find(name) == loader)
        cache_.Remove(name);
    // Taking the list out leaves the cached loader without callbacks, so whatever they captured is
    // released when this function ends.
    auto waiting = std::move(loader->waiting_);
    for (const auto& callback : waiting)
        Deliver(callback, info, name);
}

void AssetBundleManager::Deliver(const AssetBundleCallback& callback,
                                 const std::shared_ptr<AssetBundleInfo>& info,
                                 const std::string& name) {
    // Counted before the call, so a callback that unloads gives back its own reference.
    if (info && !info->unloaded)
        ++references_[name];
    Answer(callback, info, name);
}

void AssetBundleManager::LoadAssetAsync(std::shared_ptr<AssetBundleInfo> bundle,
                                        const std::string& assetName,
                                        std::function<void(std::shared_ptr<Object>)> onLoaded) {
    if (!bundle)
        throw std::invalid_argument("LoadAssetAsync needs a bundle");
    Queue(0, [bundle = std::move(bundle), assetName, onLoaded = std::move(onLoaded)] {
        if (!onLoaded)
            return;
        // The flag is tested when the request runs, not when it is made. LoadAsset throws for an
        // unloaded bundle, and here, outside the try, that would leave Update and drop the other
        // requests due in this frame.
        std::shared_ptr<Object> asset = bundle->unloaded ? nullptr : bundle->LoadAsset(assetName);
        try {
            onLoaded(asset);
        } catch (const std::exception& e) {
            Log::Error("the callback for asset " + assetName + " of bundle " + bundle->name +
                       " failed: " + e.what());
        }
    });
}

int AssetBundleManager::ReferenceCount(const std::string& name) const {
    auto it = references_.find(WithoutExtension(name));
    return it == references_.end() ? 0 : it->second;
}

int AssetBundleManager::UnloadBundle(const std::string& name) {
    std::string key = WithoutExtension(name);
    auto it = references_.find(key);
    if (it == references_.end())
        return 0;
    // With two references the first call returns 1 and keeps the bundle; the second brings the
    // count to 0 and forgets it.
    if (--it->second > 0)
        return it->second;
    Forget(key);
    return 0;
}

void AssetBundleManager::Forget(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) {
        // Holders of the shared pointer learn from this flag that the bundle was let go. It has to
        // be set before the erase, which invalidates the iterator.
        it->second->unloaded = true;
        loaded_.erase(it);
    }
    references_.erase(name);
}

std::shared_ptr<AssetBundleInfo> AssetBundleManager::Read(const std::string& name) const {
    auto file = BundleFile(name);
    if (!std::filesystem::is_regular_file(file)) {
        Log::Error("asset bundle " + name + " not found: " + file.string());
        return nullptr;
    }
    // Reading errors become a log line and null here, so that Complete goes on to answer its
    // waiting callbacks. The damaged case is caught first because the general handler would match
    // it as well.
    try {
        return ReadAssetBundle(file, name);
    } catch (const DamagedAssetBundle& e) {
        Log::Error("asset bundle " + name + " is damaged: " + e.what());
    } catch (const std::exception& e) {
        Log::Error("asset bundle " + name + " cannot be read: " + e.what());
    }
    return nullptr;
}

void AssetBundleManager::RemoveBundle(const std::string& name) {
    Forget(WithoutExtension(name));
}

void AssetBundleManager::RemoveAllBundles() {
    for (auto& [name, info] : loaded_)
        info->unloaded = true;
    loaded_.clear();
    references_.clear();
    // Running loaders stay cached so that new requests for their names can still join them.
    std::erase_if(cache_.loaders_, [](const auto& entry) { return entry.second->isDone(); });
}

void AssetBundleManager::Queue(int priority, std::function<void()> run) {
    pending_.push_back({Time::frameCount(), priority, nextSequence_++, std::move(run)});
}

void AssetBundleManager::Update() {
    int64_t frame = Time::frameCount();
    std::vector<Pending> due;
    // Due requests are moved out before any of them runs, because a callback may queue more and so
    // change pending_. A request made in frame 10 is held back while the frame is 10 and runs in
    // frame 11 at the earliest.
    std::erase_if(pending_, [&](Pending& item) {
        if (item.frame >= frame)
            return false;
        due.push_back(std::move(item));
        return true;
    });
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        // For example, (priority 0, sequence 1), (0, 2) and (5, 3) run as 3, 1, 2.
        return a.priority != b.priority ? a.priority > b.priority : a.sequence < b.sequence;
    });
    for (auto& item : due)
        item.run();
}

}  // namespace velmor
