/*
 * Loads assets by relative path and kind, and caches what it finds under that pair. Load consults
 * the cache first and then calls Read, which locates the file and builds the asset, going back
 * through Load for a sprite's texture and for the kind Any. LoadAsync only queues: a hook at the
 * start of a frame later passes the request through the same Load and reports to the request and
 * the callback. The cache, the queue and the hook share one State.
 */
#include "platform/engine/resources.h"

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "platform/base/read_whole_file.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_slot.h"
#include "platform/engine/inside_root.h"
#include "platform/engine/log.h"
#include "platform/engine/shader.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_asset.h"

namespace velmor {

namespace {

// The order is the precedence within a folder: with both icon.png and icon.jpg present, "icon"
// loads the PNG.
constexpr std::initializer_list<const char*> kPictureExtensions = {".png", ".jpg", ".jpeg"};
constexpr std::initializer_list<const char*> kTextExtensions = {".txt", ".json", ".bytes",
                                                                ".xml", ".csv",  ".yaml"};
constexpr std::initializer_list<const char*> kShaderExtensions = {".shader"};
constexpr const char* kShaderFolder = "Shaders/";

struct PendingLoad {
    // The frame in which the load was requested; RunDueLoads compares it with the current one.
    int64_t frame;
    std::string path;
    ResourceKind kind;
    std::shared_ptr<ResourceRequest> request;
    Resources::Completion onLoaded;
};

struct State {
    // The kind is part of the key, so one path can be cached as a texture and as a sprite side by
    // side.
    std::map<std::pair<ResourceKind, std::string>, std::shared_ptr<Object>> cache;
    std::vector<PendingLoad> pending;
    // The result of AddFrameHook; zero until the first LoadAsync adds the hook.
    int hook = 0;
};

State& TheState() {
    static EngineSlot<State> states;
    return states.Get();
}

// Resource paths are relative to both folders; InsideRoot then catches links that lead out.
void CheckResourcePath(const std::string& path) {
    std::filesystem::path relative(path);
    bool leaves = false;
    // Whole segments are compared, so "a..b" passes, while "a/../b" is refused even though it
    // would end up inside.
    for (const auto& segment : relative)
        leaves = leaves || segment == "..";
    // An embedded null character would cut the path short once it reaches the system as a C
    // string.
    if (path.empty() || relative.is_absolute() || leaves || path.find('\0') != std::string::npos)
        throw PathOutsideRootError("The resource path \"" + path +
                                   "\" must be a relative path that stays inside its folder");
}

// A shader is named by its path below the shader folder ("Shaders/Fade" is "Fade").
std::string ShaderName(const std::string& path) {
    return path.starts_with(kShaderFolder)
               ? path.substr(std::char_traits<char>::length(kShaderFolder))
               : path;
}

std::shared_ptr<Object> Read(const std::string& path, ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Texture: {
            std::string file = Resources::Locate(path, kPictureExtensions);
            return file.empty() ? nullptr : Texture::Decode(ReadWholeFileBytes(file), path);
        }
        case ResourceKind::Sprite: {
            // Going through Load lets the sprite share the cached texture with whoever loads the
            // same path as a texture.
            auto texture = Resources::Load<Texture>(path);
            if (!texture)
                return nullptr;
            auto sprite = Sprite::Create(texture);
            sprite->set_name(path);
            return sprite;
        }
        case ResourceKind::Text: {
            std::string file = Resources::Locate(path, kTextExtensions);
            return file.empty() ? nullptr : std::make_shared<TextAsset>(path, ReadWholeFile(file));
        }
        case ResourceKind::Shader: {
            std::string file = Resources::Locate(path, kShaderExtensions);
            return file.empty() ? nullptr
                                : std::make_shared<Shader>(ShaderName(path), ReadWholeFile(file));
        }
        // The first kind that yields an asset wins. Sprite is not tried, so a picture comes back
        // as a texture.
        case ResourceKind::Any:
            for (ResourceKind each :
                 {ResourceKind::Texture, ResourceKind::Text, ResourceKind::Shader})
                if (auto found = Resources::Load(path, each))
                    return found;
            return nullptr;
    }
    return nullptr;
}

void Complete(PendingLoad& load) {
    std::shared_ptr<Object> asset;
    try {
        asset = Resources::Load(load.path, load.kind);
    } catch (const std::exception& e) {
        Log::Error("Resources.LoadAsync of " + load.path + " failed: " + e.what());
    }
    // Also runs after a failed load, with a null asset, so the request finishes either way.
    load.request->Finish(asset);
    if (!load.onLoaded)
        return;
    // Catching here lets the remaining due loads complete when one callback throws a standard
    // exception.
    try {
        load.onLoaded(asset);
    } catch (const std::exception& e) {
        Log::Error("The completion of Resources.LoadAsync of " + load.path +
                   " failed: " + e.what());
    }
}

void RunDueLoads(State& state) {
    int64_t frame = Engine::Current().clock().frameCount();
    // Due loads leave the queue before any of them runs, because a callback may call LoadAsync and
    // grow the queue.
    std::vector<PendingLoad> due;
    std::erase_if(state.pending, [&](PendingLoad& load) {
        // A load queued in frame 10 stays while the count is 10 and runs once it reaches 11, so a
        // callback does not fire within the requesting frame.
        if (load.frame >= frame)
            return false;
        due.push_back(std::move(load));
        return true;
    });
    for (auto& load : due)
        Complete(load);
}

}  // namespace

std::string Resources::Locate(const std::string& path,
                              std::initializer_list<const char*> extensions) {
    CheckResourcePath(path);
    // Every extension is tried in the persistent folder before the resources folder, so icon.jpg
    // in the first wins over icon.png in the second.
    for (const std::string& root :
         {Application::persistentDataPath(), Application::resourcesPath()}) {
        if (root.empty())
            continue;
        // Only a file that is there is checked for links that lead out: the check walks
        // every folder of the path, and most candidates are not there.
        for (const char* ext : extensions) {
            if (std::filesystem::is_regular_file(std::filesystem::path(root) / (path + ext)))
                return InsideRoot(root, path + ext, "resource path").string();
        }
    }
    // An empty string means that no candidate exists; Read turns it into a null asset.
    return {};
}

std::shared_ptr<Object> Resources::Load(const std::string& path, ResourceKind kind) {
    CheckResourcePath(path);
    auto& cache = TheState().cache;
    auto key = std::make_pair(kind, path);
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    auto asset = Read(path, kind);
    // A miss is not cached, so a file that appears later is found by the next call.
    if (asset)
        TheState().cache[key] = asset;
    return asset;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path, ResourceKind kind,
                                                      Completion onLoaded) {
    // Checking now throws a bad path at the caller; in Complete the same error would only be
    // logged.
    CheckResourcePath(path);
    auto& state = TheState();
    // One hook serves all requests. It captures the state by reference, so that state must outlive
    // it.
    if (!state.hook) {
        state.hook = Engine::Current().AddFrameHook(FrameStage::FrameBegin,
                                                    [&state] { RunDueLoads(state); });
    }
    auto request = std::make_shared<ResourceRequest>();
    state.pending.push_back(PendingLoad{Engine::Current().clock().frameCount(), path, kind, request,
                                        std::move(onLoaded)});
    return request;
}

void Resources::UnloadAsset(const Object& asset) {
    // Matches by address and removes every entry of the asset, since one object can be cached
    // under its own kind and under Any. Other holders keep it alive.
    std::erase_if(TheState().cache,
                  [&](const auto& entry) { return entry.second.get() == &asset; });
}

void Resources::UnloadUnusedAssets() {
    auto& cache = TheState().cache;
    // A sprite holds its texture: dropping the sprite can free the texture.
    for (size_t before = cache.size() + 1; cache.size() < before;) {
        before = cache.size();
        // A count of one means that the cache is the only holder left.
        std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
}

size_t Resources::cachedCount() {
    return TheState().cache.size();
}

}  // namespace velmor
