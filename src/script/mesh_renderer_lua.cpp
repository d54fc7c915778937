#include "platform/engine/mesh_renderer.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterMeshRenderer(LuaEnv& env) {
    env.Class<MeshRenderer>("MeshRenderer").Base<Renderer>().AddableComponent();
}

}  // namespace velmor
