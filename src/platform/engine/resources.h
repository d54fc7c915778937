#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/texture.h"

namespace velmor {

class Shader;
class Sprite;
class TextAsset;

// What a resource path is loaded as. Any takes the first kind whose file exists, in
// the order texture, text, shader.
enum class ResourceKind { Any, Texture, Sprite, Text, Shader };

template <class T>
inline constexpr ResourceKind kKindOf = ResourceKind::Any;
template <>
inline constexpr ResourceKind kKindOf<Texture> = ResourceKind::Texture;
template <>
inline constexpr ResourceKind kKindOf<Sprite> = ResourceKind::Sprite;
template <>
inline constexpr ResourceKind kKindOf<TextAsset> = ResourceKind::Text;
template <>
inline constexpr ResourceKind kKindOf<Shader> = ResourceKind::Shader;

// An asynchronous load: done in a later frame than the request, with the asset then
// (null when there was none, or it could not be read).
class ResourceRequest {
  public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    const std::shared_ptr<Object>& asset() const { return asset_; }

    // The loader's answer.
    void Finish(std::shared_ptr<Object> asset) {
        asset_ = std::move(asset);
        done_ = true;
    }

  private:
    bool done_ = false;
    std::shared_ptr<Object> asset_;
};

// Assets addressed by a resource path without extension ("PreloadAssets/loading_img"):
// files of the content folder (the persistent data folder, where updates put content
// files), else of the shell's own resources folder. So an update can replace a
// shipped resource. Pictures are ".png", ".jpg" or ".jpeg", texts ".txt", ".json",
// ".bytes", ".xml", ".csv" or ".yaml", shaders ".shader". A sprite is the whole
// picture, pivot in the centre, 100 pixels a unit. Loaded assets are cached per path
// and kind until unloaded. A path that would leave its folder is refused with
// PathOutsideRootError; a file that cannot be read or decoded throws, naming it.
class Resources {
  public:
    using Completion = std::function<void(std::shared_ptr<Object>)>;

    // The asset, or null when no file has the path.
    static std::shared_ptr<Object> Load(const std::string& path,
                                        ResourceKind kind = ResourceKind::Any);
    // Texture, Sprite, TextAsset or Shader (complete where this is called).
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(Load(path, kKindOf<T>));
    }
    static std::shared_ptr<Texture> LoadTexture(const std::string& path) {
        return Load<Texture>(path);
    }

    // Loads in a later frame than this call (at the start of a frame) and then calls
    // onLoaded, if given, with the asset or null. A file that cannot be read or decoded
    // is logged and answered with null; a completion that throws is logged.
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path, ResourceKind kind,
                                                      Completion onLoaded = nullptr);

    // Full path of the first file "<folder>/<path><ext>" that exists, content folder
    // first, or empty.
    static std::string Locate(const std::string& path,
                              std::initializer_list<const char*> extensions);

    // Forgets the cached asset: the next load reads its file again.
    static void UnloadAsset(const Object& asset);
    // Drops cached assets that nothing else holds.
    static void UnloadUnusedAssets();
    static size_t cachedCount();
};

}  // namespace velmor
