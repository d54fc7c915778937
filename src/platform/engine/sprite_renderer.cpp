/*
 * Computes a sprite's world box from its local one, falling back to the base class when no sprite
 * is set.
 */
#include "platform/engine/sprite_renderer.h"

#include "platform/engine/transform.h"

namespace velmor {

Bounds SpriteRenderer::bounds() const {
    if (!sprite)
        return Renderer::bounds();
    Bounds local = sprite->bounds();
    // The pivot is the origin, so negating the centre mirrors the box; its size stays the same.
    if (flipX)
        local.center.x = -local.center.x;
    if (flipY)
        local.center.y = -local.center.y;
    return transform().TransformBounds(local);
}

}  // namespace velmor
