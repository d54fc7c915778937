#pragma once

#include <memory>
#include <string>

#include "platform/engine/bounds.h"
#include "platform/engine/object.h"
#include "platform/engine/rect.h"
#include "platform/engine/texture.h"
#include "platform/engine/vector2.h"

namespace velmor {

// A picture cut from a texture: the rectangle in pixels (from the texture's bottom-left),
// the pivot as a part of the rectangle ((0.5, 0.5) is its centre) and how many pixels
// make one world unit.
class Sprite : public Object {
  public:
    // Throws std::invalid_argument for a null texture, a rectangle that is empty or
    // reaches outside the texture, or pixels per unit that are not above zero.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);
    // The whole texture, pivot in the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    // The box of the sprite in its own space, in world units, around the pivot.
    Bounds bounds() const;

  private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    std::string name_;
};

}  // namespace velmor
