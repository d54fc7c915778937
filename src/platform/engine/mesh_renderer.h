#pragma once

#include "platform/engine/renderer.h"

namespace velmor {

// Would show the mesh of its object's mesh filter with its materials. There is no 3D
// pipeline: it keeps its materials and settings and reports the mesh's box, and
// draws nothing.
class MeshRenderer : public Renderer {
  public:
    // The world-space box of the filter's mesh; the base box without a filter or mesh.
    Bounds bounds() const override;
};

}  // namespace velmor
