#include "platform/engine/renderer.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

// The base of the renderers; scripts reach it through a sprite, mesh or skinned mesh renderer.
void RegisterRenderer(LuaEnv& env) {
    env.Class<Renderer>("Renderer")
        .Base<Component>()
        .Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::set_sharedMaterial)
        .Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::set_sharedMaterials)
        .Property("material", &Renderer::material, &Renderer::set_material)
        .Property("materials", &Renderer::materials)
        .Method("SetPropertyBlock", &Renderer::SetPropertyBlock)
        .Method("GetPropertyBlock", &Renderer::GetPropertyBlock)
        .Method("HasPropertyBlock", &Renderer::HasPropertyBlock)
        .Field("sortingLayerName", &Renderer::sortingLayerName)
        .Field("sortingLayer", &Renderer::sortingLayer)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Property("bounds", &Renderer::bounds);
}

}  // namespace velmor
