/*
 * Stores a mesh's vertices, texture coordinates and triangle indices, and derives its box from the
 * vertices. Triangles are checked against the vertices held at that moment, so the vertices must
 * be set before the triangles that index them.
 */
#include "platform/engine/mesh.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace velmor {

void Mesh::set_vertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
}

void Mesh::set_triangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument("the triangles of the mesh " + name_ +
                                    " need three indices each, not " +
                                    std::to_string(triangles.size()) + " in all");
    for (int index : triangles)
        if (index < 0 || index >= vertexCount())
            throw std::invalid_argument("triangle index " + std::to_string(index) +
                                        " names no vertex of the mesh " + name_ + " (" +
                                        std::to_string(vertexCount()) + " vertices)");
    // Reached only once every index has passed, so a throw leaves the previous triangles in place.
    triangles_ = std::move(triangles);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from the first vertex instead of zero keeps the origin out of the box: x values 2
    // and 6 give centre 4 and size 4.
    Vector3 min = vertices_.front(), max = vertices_.front();
    for (const Vector3& v : vertices_) {
        min = {std::min(min.x, v.x), std::min(min.y, v.y), std::min(min.z, v.z)};
        max = {std::max(max.x, v.x), std::max(max.y, v.y), std::max(max.z, v.z)};
    }
    bounds_ = Bounds{(min + max) * 0.5f, max - min};
}

void Mesh::Clear() {
    vertices_.clear();
    uv_.clear();
    triangles_.clear();
    bounds_ = {};
}

}  // namespace velmor
