#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/vector2.h"

struct SDL_Texture;

namespace velmor {

class Camera;
class DrawBatch;
class Scene;
class TextureAtlas;

// Draws the scene: each enabled camera of an active object, in scene order, shows
// the sprite renderers its culling mask selects, lower sorting layers first, then
// lower orders, then scene order.
class SceneDrawer {
  public:
    SceneDrawer(TextureAtlas& atlas, DrawBatch& batch) : atlas_(atlas), batch_(batch) {}

    // Onto a target of width x height pixels.
    void Draw(const Scene& scene, int width, int height);

  private:
    struct Sprite {
        int layer;
        int order;
        SDL_Texture* texture;
        Vector2 corners[4];
        Vector2 uv[4];
        Color color;
    };
    void Collect(const Scene& scene, const Camera& camera, int width, int height);

    TextureAtlas& atlas_;
    DrawBatch& batch_;
    std::vector<Sprite> sprites_;
    std::vector<uint32_t> order_;
};

}  // namespace velmor
