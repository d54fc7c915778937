/*
 * Turns a scene into textured quads, once for each enabled camera. For one camera the sprites are
 * gathered into sprites_ with pixel corners and atlas coordinates already worked out, then sorted
 * through the index list order_, then handed to the batch, which is flushed before the next camera
 * starts. Both vectors are refilled for each camera, so they describe only the current one. The
 * same projection maths yields the corners and the clip rectangle.
 */
#include "platform/render/scene_drawer.h"

#include "platform/sdl/sdl.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/engine/camera.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/render/draw_batch.h"
#include "platform/render/texture_atlas.h"

namespace velmor {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// Maps world points to target pixels (top-left origin) for one camera.
class Projection {
  public:
    Projection(const Camera& camera, int width, int height)
        : camera_(camera),
          position_(camera.transform().position()),
          inverse_(Quaternion::Inverse(camera.transform().rotation())) {
        const Rect& view = camera.rect;
        left_ = view.x * width;
        // A camera's rect counts from the bottom, pixels from the top: on a target 600 high, y = 0
        // and height = 0.25 give top_ = 0.75 * 600 = 450.
        top_ = (1 - view.y - view.height) * height;
        width_ = view.width * width;
        height_ = view.height * height;
        aspect_ = camera.aspect();
        tanHalf_ = std::tan(camera.fieldOfView * kDegreesToRadians / 2);
    }

    SDL_Rect viewport() const {
        return {static_cast<int>(std::lround(left_)), static_cast<int>(std::lround(top_)),
                static_cast<int>(std::lround(width_)), static_cast<int>(std::lround(height_))};
    }

    // False for a point behind a perspective camera.
    bool ToPixels(Vector3 world, Vector2& pixel) const {
        Vector3 local = inverse_ * (world - position_);
        // An orthographic camera shows the same height at any depth, so this value stands and no
        // depth test is made.
        float halfHeight = camera_.orthographicSize;
        if (!camera_.orthographic) {
            // Points on the near plane or closer are refused. With a near plane above zero this
            // also keeps halfHeight positive for the divisions below.
            if (local.z <= camera_.nearClipPlane)
                return false;
            halfHeight = local.z * tanHalf_;
        }
        const float halfWidth = halfHeight * aspect_;
        // Y is turned over here: with a half height of 5, local.y = 5 lands on top_, 0 in the
        // middle and -5 on top_ + height_.
        pixel = {left_ + (local.x / halfWidth + 1) * 0.5f * width_,
                 top_ + (1 - local.y / halfHeight) * 0.5f * height_};
        return true;
    }

  private:
    // Held by reference, so the camera must outlive the projection.
    const Camera& camera_;
    Vector3 position_;
    Quaternion inverse_;
    float left_, top_, width_, height_, aspect_, tanHalf_;
};

}  // namespace

void SceneDrawer::Draw(const Scene& scene, int width, int height) {
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy())
            continue;
        for (const auto& component : object->components()) {
            auto* camera = dynamic_cast<const Camera*>(component.get());
            if (!camera || !camera->isActiveAndEnabled())
                continue;
            Collect(scene, *camera, width, height);
            order_.resize(sprites_.size());
            std::iota(order_.begin(), order_.end(), 0u);
            // Stability matters: sprites equal in layer and order keep the scene order in which
            // Collect found them.
            std::stable_sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) {
                const Sprite& x = sprites_[a];
                const Sprite& y = sprites_[b];
                return x.layer != y.layer ? x.layer < y.layer : x.order < y.order;
            });
            const SDL_Rect viewport = Projection(*camera, width, height).viewport();
            const bool whole =
                viewport.x == 0 && viewport.y == 0 && viewport.w == width && viewport.h == height;
            SDL_Renderer* renderer = batch_.renderer();
            if (!whole)
                SDL_RenderSetClipRect(renderer, &viewport);
            for (uint32_t i : order_) {
                const Sprite& sprite = sprites_[i];
                batch_.Quad(sprite.texture, sprite.corners, sprite.uv, sprite.color);
            }
            // Quads still waiting must go out while this camera's clip rectangle is set.
            batch_.Flush();
            if (!whole)
                SDL_RenderSetClipRect(renderer, nullptr);
        }
    }
}

void SceneDrawer::Collect(const Scene& scene, const Camera& camera, int width, int height) {
    sprites_.clear();
    const Projection projection(camera, width, height);
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy() || !camera.SeesLayer(object->layer()))
            continue;
        for (const auto& component : object->components()) {
            auto* renderer = dynamic_cast<const SpriteRenderer*>(component.get());
            if (!renderer || !renderer->isActiveAndEnabled() || !renderer->sprite ||
                !renderer->sprite->texture())
                continue;
            const velmor::Sprite& picture = *renderer->sprite;
            const Texture& texture = *picture.texture();
            // Keeps the divisions by tw and th below away from zero.
            if (texture.width() <= 0 || texture.height() <= 0)
                continue;
            // A sprite 50 pixels wide at 100 pixels per unit is 0.5 units wide.
            const float ppu = picture.pixelsPerUnit() > 0 ? picture.pixelsPerUnit() : 100.0f;
            const Rect rect = picture.rect();
            const float w = rect.width / ppu, h = rect.height / ppu;
            // The pivot is a fraction of the size: 0.5 on a width of 2 puts the left edge at -1
            // and the right one at 1.
            const float x0 = -picture.pivot().x * w, y0 = -picture.pivot().y * h;
            // The object's transform is affine: its origin and two axes give every corner.
            const Transform& transform = object->transform();
            const Vector3 origin = transform.TransformPoint({0, 0, 0});
            const Vector3 right = transform.TransformPoint({1, 0, 0}) - origin;
            const Vector3 up = transform.TransformPoint({0, 1, 0}) - origin;
            Sprite sprite{renderer->sortingLayer, renderer->sortingOrder, nullptr, {}, {},
                          renderer->color};
            // Top left, top right, bottom right, bottom left; the uv entries below must keep this
            // order.
            const Vector2 local[4] = {{x0, y0 + h}, {x0 + w, y0 + h}, {x0 + w, y0}, {x0, y0}};
            bool visible = true;
            // One refused corner drops the whole sprite; nothing is cut at the near plane.
            for (int i = 0; i < 4 && visible; ++i)
                visible = projection.ToPixels(origin + right * local[i].x + up * local[i].y,
                                              sprite.corners[i]);
            if (!visible)
                continue;
            const AtlasRegion& region = atlas_.Find(picture.texture());
            // The sprite's rectangle counts from the texture's bottom-left corner.
            const float tw = static_cast<float>(texture.width());
            const float th = static_cast<float>(texture.height());
            float u0 = rect.x / tw, u1 = (rect.x + rect.width) / tw;
            // For a texture 100 high, a rectangle with y = 0 and height 25 gives v0 = 0.75 and v1
            // = 1.
            float v0 = 1 - (rect.y + rect.height) / th;
            float v1 = 1 - rect.y / th;
            if (renderer->flipX)
                std::swap(u0, u1);
            if (renderer->flipY)
                std::swap(v0, v1);
            // Carries a place in the texture over to the atlas: u = 0.5 in a region from 0.25 to
            // 0.5 becomes 0.375.
            auto atU = [&](float u) { return region.u0 + (region.u1 - region.u0) * u; };
            auto atV = [&](float v) { return region.v0 + (region.v1 - region.v0) * v; };
            sprite.texture = region.texture;
            sprite.uv[0] = {atU(u0), atV(v0)};
            sprite.uv[1] = {atU(u1), atV(v0)};
            sprite.uv[2] = {atU(u1), atV(v1)};
            sprite.uv[3] = {atU(u0), atV(v1)};
            sprites_.push_back(sprite);
        }
    }
}

}  // namespace velmor
