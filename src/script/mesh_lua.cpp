#include "platform/engine/mesh.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterMesh(LuaEnv& env) {
    env.Class<Mesh>("Mesh")
        .Doc("Vertices and the triangles through them, with their box; kept, never drawn.")
        .Base<Object>()
        .Constructor<>()
        .Doc("An empty mesh.")
        .Property("name", &Mesh::name, [](Mesh& m, const std::string& name) { m.set_name(name); })
        .Doc("The mesh's name, quoted in its error messages.")
        .Property("vertices", &Mesh::vertices, &Mesh::set_vertices)
        .Doc("The vertex positions; setting them recomputes the bounds.")
        .Property("uv", &Mesh::uv, &Mesh::set_uv)
        .Doc("The texture coordinates of the vertices.")
        .Property("triangles", &Mesh::triangles, &Mesh::set_triangles)
        .Doc("Three vertex indices per triangle; a bad count or index is refused with an error.")
        .Property("vertexCount", &Mesh::vertexCount)
        .Doc("The number of vertices.")
        .Property("bounds", &Mesh::bounds, &Mesh::set_bounds)
        .Doc("The box around the vertices, in the mesh's own space.")
        .Method("RecalculateBounds", &Mesh::RecalculateBounds)
        .Doc("Computes the box from the vertices again.")
        .Method("Clear", &Mesh::Clear)
        .Doc("Removes the vertices, texture coordinates, triangles and box.");
}

}  // namespace velmor
