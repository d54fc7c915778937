#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/mesh.h"

namespace velmor {

// Hands its object's mesh renderer the mesh to show.
class MeshFilter : public Component {
  public:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace velmor
