#pragma once

#include <memory>

#include "platform/engine/bounds.h"
#include "platform/engine/component.h"
#include "platform/engine/mesh.h"

namespace velmor {

// The shape of a mesh for physics. There is no simulation: the collider keeps its mesh
// and settings and reports the mesh's world box.
class MeshCollider : public Component {
  public:
    std::shared_ptr<Mesh> sharedMesh;
    bool convex = false;
    // A trigger reports overlaps instead of stopping bodies.
    bool isTrigger = false;

    // The world-space box of the mesh; a zero-size box at the object's position without one.
    Bounds bounds() const;
};

}  // namespace velmor
