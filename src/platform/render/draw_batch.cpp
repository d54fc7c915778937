/*
 * Gathers quads and triangles into one vertex and index list and hands them to SDL in runs. Every
 * shape first goes through Use, which flushes the pending run when the texture changes or the run
 * would grow too long, so shapes are drawn in the order they were added. The last run stays
 * pending until the caller calls Flush.
 */
#include "platform/render/draw_batch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/render_window.h"
#include "platform/render/texture_atlas.h"

namespace velmor {

namespace {

// SDL indexes vertices with int; a run stays well below what one call can take.
constexpr size_t kMostVertices = 1 << 16;

}  // namespace

SDL_Color DrawBatch::Bytes(Color color) {
    auto byte = [](float v) {
        // Clamping keeps the result within a byte: 0.5 becomes 127.5 and rounds to 128, while 1.2
        // becomes 255.
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void DrawBatch::Use(SDL_Texture* texture, size_t vertices) {
    // Flushes before texture_ changes, since the pending vertices belong to the old texture. A run
    // may reach exactly 65536 vertices, or 16384 quads; the next quad starts a new one.
    if (texture != texture_ || vertices_.size() + vertices > kMostVertices)
        Flush();
    texture_ = texture;
}

void DrawBatch::Quad(SDL_Texture* texture, const Vector2 (&corners)[4], const Vector2 (&uv)[4],
                     Color color) {
    Use(texture, 4);
    const SDL_Color bytes = Bytes(color);
    // Read after Use, because a flush there empties the list and restarts the numbering at 0.
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({{corners[i].x, corners[i].y}, bytes, {uv[i].x, uv[i].y}});
    // Two triangles share the diagonal from corner 0 to corner 2; for a second quad, first is 4
    // and the indices are 4, 5, 6, 4, 6, 7.
    for (int offset : {0, 1, 2, 0, 2, 3})
        indices_.push_back(first + offset);
}

void DrawBatch::Image(const AtlasRegion& region, const Rect& rect, Color color, const Rect& crop) {
    const float du = region.u1 - region.u0, dv = region.v1 - region.v0;
    // Crop is relative to the region, not the whole texture: with u from 0.25 to 0.75, a crop x of
    // 0.5 and width of 0.5 gives 0.5 to 0.75.
    const float u0 = region.u0 + du * crop.x, u1 = region.u0 + du * (crop.x + crop.width);
    const float v0 = region.v0 + dv * crop.y, v1 = region.v0 + dv * (crop.y + crop.height);
    const float x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    Quad(region.texture, {{rect.x, rect.y}, {x1, rect.y}, {x1, y1}, {rect.x, y1}},
         {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, color);
}

void DrawBatch::Triangle(SDL_Texture* texture, const Vector2 (&points)[3], const Vector2 (&uv)[3],
                         Color color) {
    Use(texture, 3);
    const SDL_Color bytes = Bytes(color);
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 3; ++i) {
        vertices_.push_back({{points[i].x, points[i].y}, bytes, {uv[i].x, uv[i].y}});
        indices_.push_back(first + i);
    }
}

void DrawBatch::Flush() {
    if (indices_.empty())
        return;
    const int drawn = SDL_RenderGeometry(renderer_, texture_, vertices_.data(),
                                         static_cast<int>(vertices_.size()), indices_.data(),
                                         static_cast<int>(indices_.size()));
    // Cleared before the result is checked, so a run that failed is not submitted again by the
    // next flush.
    vertices_.clear();
    indices_.clear();
    ++drawCalls_;
    if (drawn != 0)
        throw RenderError(std::string("cannot draw: ") + SDL_GetError());
}

}  // namespace velmor
