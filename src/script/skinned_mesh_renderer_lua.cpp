/*
 * Registers SkinnedMeshRenderer as an addable component that keeps its settings but draws nothing.
 * The mesh and the offscreen switch are plain fields. The box goes through a getter and a setter,
 * because reading it falls back to the mesh's box until one is set.
 */
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterSkinnedMeshRenderer(LuaEnv& env) {
    env.Class<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Doc("Would show a mesh bent by bones; keeps its mesh and box, draws nothing.")
        .Base<Renderer>()
        .AddableComponent()
        .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
        .Doc("The mesh it would show.")
        .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen)
        .Doc("Whether the mesh would be bent also while out of view; kept as set.")
        .Property("localBounds", &SkinnedMeshRenderer::localBounds,
                  &SkinnedMeshRenderer::set_localBounds)
        .Doc("The box in its own space: the one set, or else the mesh's.");
}

}  // namespace velmor
