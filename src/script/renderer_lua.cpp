#include "platform/engine/renderer.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

// The base of the renderers; scripts reach it through a sprite, mesh or skinned mesh renderer.
void RegisterRenderer(LuaEnv& env) {
    env.Class<Renderer>("Renderer")
        .Doc("The base of the sprite, mesh and skinned mesh renderers: materials and sorting.")
        .Base<Component>()
        .Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::set_sharedMaterial)
        .Doc("The first material, shared with whoever else holds it; nil for none.")
        .Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::set_sharedMaterials)
        .Doc("All its materials, shared with whoever else holds them.")
        .Property("material", &Renderer::material, &Renderer::set_material)
        .Doc("The first material as its own: a shared one is copied first; made when none.")
        .Property("materials", &Renderer::materials)
        .Doc("All its materials as its own: shared ones are copied on first use.")
        .Method("SetPropertyBlock", &Renderer::SetPropertyBlock)
        .Doc("Copies the block in; its values win over the materials' for this renderer.")
        .Method("GetPropertyBlock", &Renderer::GetPropertyBlock)
        .Doc("Copies this renderer's block into the given one; empty when none was set.")
        .Method("HasPropertyBlock", &Renderer::HasPropertyBlock)
        .Doc("Whether a block with values was set.")
        .Field("sortingLayerName", &Renderer::sortingLayerName)
        .Doc("The name of its sorting layer (\"Default\").")
        .Field("sortingLayer", &Renderer::sortingLayer)
        .Doc("Where its sorting layer draws: lower layers first.")
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Doc("Its order within the sorting layer: lower orders first.")
        .Property("bounds", &Renderer::bounds)
        .Doc("Its world box; a zero-size box at the object's position when it shows nothing.");
}

}  // namespace velmor
