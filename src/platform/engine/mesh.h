#pragma once

#include <string>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/object.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace velmor {

// Vertices and the triangles through them. Nothing draws meshes (there is no 3D
// pipeline); a mesh keeps its data and its box for whoever reads them.
class Mesh : public Object {
  public:
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Also recomputes the bounds.
    void set_vertices(std::vector<Vector3> vertices);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector2>& uv() const { return uv_; }
    void set_uv(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    // Three vertex indices per triangle; throws std::invalid_argument for a count that
    // is not a multiple of three or an index that names no vertex.
    const std::vector<int>& triangles() const { return triangles_; }
    void set_triangles(std::vector<int> triangles);

    // The box around the vertices, in the mesh's own space.
    Bounds bounds() const { return bounds_; }
    void set_bounds(Bounds bounds) { bounds_ = bounds; }
    void RecalculateBounds();
    void Clear();

  private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_;
};

}  // namespace velmor
