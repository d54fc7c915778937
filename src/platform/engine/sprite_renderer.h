#pragma once

#include <memory>

#include "platform/engine/bounds.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/rect.h"
#include "platform/engine/texture.h"
#include "platform/engine/vector2.h"

namespace velmor {

// A picture cut from a texture: the rectangle in pixels (from the texture's
// bottom-left corner), the pivot (0..1 of the rectangle) and how many pixels
// make one world unit.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    static Sprite Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                         float pixelsPerUnit = 100.0f);
};

// Shows a sprite at its object's transform, tinted by its colour and mirrored
// by its flips. Views draw lower sorting layers first, then lower orders.
class SpriteRenderer : public Component {
  public:
    Sprite sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    int sortingLayer = 0;
    int sortingOrder = 0;

    // World-space box of the sprite under the object's position and scale.
    Bounds bounds() const;
};

}  // namespace velmor
