/*
 * Builds sprites from a texture and works out their size in world units. Both Create overloads end
 * in the same checks before construction; the public constructor does none of them and even
 * accepts a null texture. The pixel rectangle, pivot and scale are then combined in bounds().
 */
#include "platform/engine/sprite.h"

#include <stdexcept>

namespace velmor {

namespace {

void Check(const std::shared_ptr<Texture>& texture, Rect rect, float pixelsPerUnit) {
    if (!texture)
        throw std::invalid_argument("a sprite needs a texture");
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
        rect.x + rect.width > static_cast<float>(texture->width()) ||
        rect.y + rect.height > static_cast<float>(texture->height()))
        throw std::invalid_argument("the sprite rectangle (" + std::to_string(rect.x) + ", " +
                                    std::to_string(rect.y) + ", " + std::to_string(rect.width) +
                                    ", " + std::to_string(rect.height) +
                                    ") does not lie inside the texture " + texture->name());
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(pixelsPerUnit > 0))
        throw std::invalid_argument("a sprite needs pixels per unit above zero");
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    Check(texture, rect, pixelsPerUnit);
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    if (!texture)
        throw std::invalid_argument("a sprite needs a texture");
    // The size must be read here, before the next line moves the texture away.
    Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return Create(std::move(texture), whole);
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {
    if (texture_)
        name_ = texture_->name();
}

Bounds Sprite::bounds() const {
    Vector3 size{rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0};
    // The pivot is the origin of this space. A 200x100 rectangle at 100 pixels per unit is 2x1
    // units; with pivot (0, 0) its centre lies at (1, 0.5).
    Vector3 center{(0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y, 0};
    return Bounds{center, size};
}

}  // namespace velmor
