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
        .Doc("An asset load that answers in a later frame.")
        .Property("isDone", &ResourceRequest::isDone)
        .Doc("Whether the load has answered.")
        .Property("progress", &ResourceRequest::progress)
        .Doc("0 while loading, 1 once done.")
        .Property("asset", &ResourceRequest::asset)
        .Doc("The asset once done; nil when there was none or it could not be read.");
    env.Class<Resources>("Resources")
        .Doc("Assets by path without extension: the content folder's, else the shell's own.")
        .StaticMethod("Load", [](const std::string& path) { return Resources::Load(path); })
        .Doc("The first texture, text asset or shader with the path, or nil.")
        .StaticMethod("Load",
                      [](const std::string& path, const ClassInfo& kind) {
                          return Resources::Load(path, KindOf(kind));
                      })
        .Doc("The asset of the kind (Texture, Sprite, TextAsset or Shader) at the path, or nil.")
        .StaticMethod(
            "LoadAsync",
            [](const std::string& path, Completion onLoaded) {
                return Resources::LoadAsync(path, ResourceKind::Any, std::move(onLoaded));
            },
            Defaults(Completion()))
        .Doc("Loads any kind in a later frame, then calls onLoaded(asset), nil for none.")
        .StaticMethod(
            "LoadAsync",
            [](const std::string& path, const ClassInfo& kind, Completion onLoaded) {
                return Resources::LoadAsync(path, KindOf(kind), std::move(onLoaded));
            },
            Defaults(Completion()))
        .Doc("Loads the kind in a later frame, then calls onLoaded(asset), nil for none.")
        .StaticMethod("UnloadAsset", &Resources::UnloadAsset)
        .Doc("Forgets the cached asset, so the next load reads its file again.")
        .StaticMethod("UnloadUnusedAssets", &Resources::UnloadUnusedAssets)
        .Doc("Forgets the cached assets that nothing else holds.");
}

}  // namespace velmor
