#include "platform/engine/mesh_renderer.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterMeshRenderer(LuaEnv& env) {
    env.Class<MeshRenderer>("MeshRenderer")
        .Doc("Would show its object's mesh filter's mesh; keeps its materials, draws nothing.")
        .Base<Renderer>()
        .AddableComponent();
}

}  // namespace velmor
