#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterSkinnedMeshRenderer(LuaEnv& env) {
    env.Class<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Base<Renderer>()
        .AddableComponent()
        .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
        .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen)
        .Property("localBounds", &SkinnedMeshRenderer::localBounds,
                  &SkinnedMeshRenderer::set_localBounds);
}

}  // namespace velmor
