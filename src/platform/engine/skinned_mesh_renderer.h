#pragma once

#include <memory>
#include <optional>

#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"

namespace velmor {

// Would show a mesh bent by bones. There is no 3D pipeline: it keeps its mesh,
// materials and box, and draws nothing.
class SkinnedMeshRenderer : public Renderer {
  public:
    std::shared_ptr<Mesh> sharedMesh;
    // Whether the mesh would be bent also while out of view.
    bool updateWhenOffscreen = false;

    // The box in the object's own space: the one set, or else the mesh's.
    Bounds localBounds() const;
    void set_localBounds(Bounds bounds) { localBounds_ = bounds; }
    Bounds bounds() const override;

  private:
    std::optional<Bounds> localBounds_;
};

}  // namespace velmor
