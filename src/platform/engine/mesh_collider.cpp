/*
 * Turns the shared mesh's own box into world space through the collider's transform.
 */
#include "platform/engine/mesh_collider.h"

#include "platform/engine/transform.h"

namespace velmor {

Bounds MeshCollider::bounds() const {
    if (!sharedMesh)
        return Bounds{transform().position(), {}};
    return transform().TransformBounds(sharedMesh->bounds());
}

}  // namespace velmor
