#include "platform/engine/resources.h"

#include <filesystem>

#include "platform/base/read_whole_file.h"
#include "platform/engine/application.h"
#include "platform/engine/engine_slot.h"

namespace velmor {

namespace {

struct Cache {
    std::map<std::string, std::shared_ptr<Texture>> textures;
};

Cache& TheCache() {
    static EngineSlot<Cache> caches;
    return caches.Get();
}

}  // namespace

std::string Resources::Locate(const std::string& resourcePath,
                              std::initializer_list<const char*> extensions) {
    std::filesystem::path root = Application::resourcesPath();
    for (const char* ext : extensions) {
        auto candidate = root / (resourcePath + ext);
        if (std::filesystem::is_regular_file(candidate))
            return candidate.string();
    }
    return {};
}

std::shared_ptr<Texture> Resources::LoadTexture(const std::string& resourcePath) {
    auto& cache = TheCache();
    if (auto it = cache.textures.find(resourcePath); it != cache.textures.end())
        return it->second;
    std::string file = Locate(resourcePath, {".png", ".jpg", ".jpeg"});
    if (file.empty())
        return nullptr;
    auto texture = Texture::Decode(ReadWholeFileBytes(file), resourcePath);
    cache.textures[resourcePath] = texture;
    return texture;
}

void Resources::UnloadUnusedAssets() {
    std::erase_if(TheCache().textures,
                  [](const auto& entry) { return entry.second.use_count() == 1; });
}

size_t Resources::cachedCount() {
    return TheCache().textures.size();
}

}  // namespace velmor
