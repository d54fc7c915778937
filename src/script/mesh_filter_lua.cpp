#include "platform/engine/mesh_filter.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterMeshFilter(LuaEnv& env) {
    env.Class<MeshFilter>("MeshFilter")
        .Doc("Hands its object's mesh renderer the mesh to show.")
        .Base<Component>()
        .AddableComponent()
        .Field("mesh", &MeshFilter::mesh)
        .Doc("The mesh its object shows.")
        .Field("sharedMesh", &MeshFilter::mesh)
        .Doc("The same mesh as mesh: meshes are not copied per filter.");
}

}  // namespace velmor
