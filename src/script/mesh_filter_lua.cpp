#include "platform/engine/mesh_filter.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterMeshFilter(LuaEnv& env) {
    env.Class<MeshFilter>("MeshFilter")
        .Base<Component>()
        .AddableComponent()
        .Field("mesh", &MeshFilter::mesh)
        .Field("sharedMesh", &MeshFilter::mesh);
}

}  // namespace velmor
