#include "platform/engine/mesh_collider.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterMeshCollider(LuaEnv& env) {
    env.Class<MeshCollider>("MeshCollider")
        .Doc("A mesh's shape for physics, kept as set: there is no simulation.")
        .Base<Component>()
        .AddableComponent()
        .Field("sharedMesh", &MeshCollider::sharedMesh)
        .Doc("The mesh whose shape it has.")
        .Field("convex", &MeshCollider::convex)
        .Doc("Whether the shape counts as convex; kept as set.")
        .Field("isTrigger", &MeshCollider::isTrigger)
        .Doc("Whether it would report overlaps instead of stopping bodies; kept as set.")
        .Property("bounds", &MeshCollider::bounds)
        .Doc("The mesh's box in the world; a zero-size box at the object without a mesh.");
}

}  // namespace velmor
