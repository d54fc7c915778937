#pragma once

#include <memory>

#include "platform/engine/color.h"
#include "platform/engine/renderer.h"
#include "platform/engine/sprite.h"

namespace velmor {

// Shows a sprite at its object's transform, tinted by its colour and mirrored by the flips.
class SpriteRenderer : public Renderer {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // World-space box of the sprite under the object's transform; a flip mirrors the
    // box about the object's position.
    Bounds bounds() const override;
};

}  // namespace velmor
