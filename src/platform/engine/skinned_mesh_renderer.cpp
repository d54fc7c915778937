/*
 * Chooses the box for a mesh: one set explicitly wins over the mesh's own.
 */
#include "platform/engine/skinned_mesh_renderer.h"

#include "platform/engine/transform.h"

namespace velmor {

Bounds SkinnedMeshRenderer::localBounds() const {
    if (localBounds_)
        return *localBounds_;
    return sharedMesh ? sharedMesh->bounds() : Bounds{};
}

Bounds SkinnedMeshRenderer::bounds() const {
    // With neither source the base class answers, instead of a transformed default box.
    if (!localBounds_ && !sharedMesh)
        return Renderer::bounds();
    return transform().TransformBounds(localBounds());
}

}  // namespace velmor
