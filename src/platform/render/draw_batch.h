#pragma once

#include "platform/sdl/sdl.h"

#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector2.h"

namespace velmor {

struct AtlasRegion;

// Collects triangles and draws each run that shares a texture with one
// SDL_RenderGeometry call. Points are in pixels of the render target.
class DrawBatch {
  public:
    explicit DrawBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // A textured quad; corners and texture coordinates go top-left, top-right,
    // bottom-right, bottom-left.
    void Quad(SDL_Texture* texture, const Vector2 (&corners)[4], const Vector2 (&uv)[4],
              Color color);
    // The region drawn upright into the rectangle; crop picks a part of it (0..1).
    void Image(const AtlasRegion& region, const Rect& rect, Color color,
               const Rect& crop = {0, 0, 1, 1});
    void Triangle(SDL_Texture* texture, const Vector2 (&points)[3], const Vector2 (&uv)[3],
                  Color color);
    // Draws what was collected.
    void Flush();

    SDL_Renderer* renderer() const { return renderer_; }
    // SDL_RenderGeometry calls since the batch was made.
    int drawCalls() const { return drawCalls_; }

  private:
    void Use(SDL_Texture* texture, size_t vertices);
    static SDL_Color Bytes(Color color);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace velmor
