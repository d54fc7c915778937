#include "platform/engine/mesh_collider.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterMeshCollider(LuaEnv& env) {
    env.Class<MeshCollider>("MeshCollider")
        .Base<Component>()
        .AddableComponent()
        .Field("sharedMesh", &MeshCollider::sharedMesh)
        .Field("convex", &MeshCollider::convex)
        .Field("isTrigger", &MeshCollider::isTrigger)
        .Property("bounds", &MeshCollider::bounds);
}

}  // namespace velmor
