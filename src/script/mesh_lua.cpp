#include "platform/engine/mesh.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterMesh(LuaEnv& env) {
    env.Class<Mesh>("Mesh")
        .Base<Object>()
        .Constructor<>()
        .Property("name", &Mesh::name, [](Mesh& m, const std::string& name) { m.set_name(name); })
        .Property("vertices", &Mesh::vertices, &Mesh::set_vertices)
        .Property("uv", &Mesh::uv, &Mesh::set_uv)
        .Property("triangles", &Mesh::triangles, &Mesh::set_triangles)
        .Property("vertexCount", &Mesh::vertexCount)
        .Property("bounds", &Mesh::bounds, &Mesh::set_bounds)
        .Method("RecalculateBounds", &Mesh::RecalculateBounds)
        .Method("Clear", &Mesh::Clear);
}

}  // namespace velmor
