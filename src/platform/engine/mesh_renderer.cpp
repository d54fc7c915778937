/*
 * Looks up the object's mesh filter on each call and turns its mesh's box into world space.
 */
#include "platform/engine/mesh_renderer.h"

#include "platform/engine/mesh_filter.h"
#include "platform/engine/scene_object.h"

namespace velmor {

Bounds MeshRenderer::bounds() const {
    auto filter = sceneObject().GetComponent<MeshFilter>();
    if (!filter || !filter->mesh)
        return Renderer::bounds();
    return transform().TransformBounds(filter->mesh->bounds());
}

}  // namespace velmor
