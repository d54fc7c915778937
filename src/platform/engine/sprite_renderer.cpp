#include "platform/engine/sprite_renderer.h"

#include "platform/engine/transform.h"

namespace velmor {

Sprite Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                      float pixelsPerUnit) {
    return Sprite{std::move(texture), rect, pivot, pixelsPerUnit};
}

Bounds SpriteRenderer::bounds() const {
    const Transform& t = transform();
    Vector3 scale = t.lossyScale();
    float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100.0f;
    Vector3 size{sprite.rect.width / ppu * scale.x, sprite.rect.height / ppu * scale.y, 0};
    Vector3 pivotOffset{(0.5f - sprite.pivot.x) * size.x, (0.5f - sprite.pivot.y) * size.y, 0};
    return Bounds{t.position() + pivotOffset, size};
}

}  // namespace velmor
