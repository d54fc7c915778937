#include "platform/engine/resources.h"
#include "platform/engine/shader.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_asset.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

namespace {

using Completion = std::function<void(std::shared_ptr<Object>)>;

// Scripts name the kind by its class: Texture, Sprite, TextAsset or Shader.
ResourceKind KindOf(const ClassInfo& cls) {
    if (cls.type == &typeid(Texture))
        return ResourceKind::Texture;
    if (cls.type == &typeid(Sprite))
        return ResourceKind::Sprite;
    if (cls.type == &typeid(TextAsset))
        return ResourceKind::Text;
    if (cls.type == &typeid(Shader))
        return ResourceKind::Shader;
    if (cls.type == &typeid(Object))
        return ResourceKind::Any;
    throw LuaError(cls.name + " is not a kind of resource (Texture, Sprite, TextAsset, Shader)");
}

}  // namespace

void RegisterResources(LuaEnv& env) {
    env.Class<ResourceRequest>("ResourceRequest")
        .Property("isDone", &ResourceRequest::isDone)
        .Property("progress", &ResourceRequest::progress)
        .Property("asset", &ResourceRequest::asset);
    env.Class<Resources>("Resources")
        .StaticMethod("Load", [](const std::string& path) { return Resources::Load(path); })
        .StaticMethod("Load",
                      [](const std::string& path, const ClassInfo& kind) {
                          return Resources::Load(path, KindOf(kind));
                      })
        .StaticMethod(
            "LoadAsync",
            [](const std::string& path, Completion onLoaded) {
                return Resources::LoadAsync(path, ResourceKind::Any, std::move(onLoaded));
            },
            Defaults(Completion()))
        .StaticMethod(
            "LoadAsync",
            [](const std::string& path, const ClassInfo& kind, Completion onLoaded) {
                return Resources::LoadAsync(path, KindOf(kind), std::move(onLoaded));
            },
            Defaults(Completion()))
        .StaticMethod("UnloadAsset", &Resources::UnloadAsset)
        .StaticMethod("UnloadUnusedAssets", &Resources::UnloadUnusedAssets);
}

}  // namespace velmor
