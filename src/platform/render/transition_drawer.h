#pragma once

#include <string>

#include "platform/engine/rect.h"

struct SDL_Texture;

namespace velmor {

class DrawBatch;
class TextureAtlas;
class TransitionEffect;
struct AtlasRegion;

// Draws the running screen transition over the frame, from the values its effect
// publishes: fade, the two slice effects, pixelate, blur, squares, ripple, doorway and
// wind move or blend the captured picture; the image mask grows its texture in the
// background colour.
class TransitionDrawer {
  public:
    TransitionDrawer(TextureAtlas& atlas, DrawBatch& batch) : atlas_(atlas), batch_(batch) {}
    ~TransitionDrawer();
    TransitionDrawer(const TransitionDrawer&) = delete;
    TransitionDrawer& operator=(const TransitionDrawer&) = delete;

    // The current engine's transition, if one runs, onto a target of width x height.
    void Draw(int width, int height);

  private:
    void Fade(const TransitionEffect& effect);
    void VerticalSlices(const TransitionEffect& effect, const AtlasRegion& picture);
    void TriangleSlices(const TransitionEffect& effect, const AtlasRegion& picture);
    void Pixelate(const TransitionEffect& effect, const AtlasRegion& picture);
    void Blur(const TransitionEffect& effect, const AtlasRegion& picture);
    void Squares(const TransitionEffect& effect);
    void Ripple(const TransitionEffect& effect, const AtlasRegion& picture);
    void Doorway(const TransitionEffect& effect, const AtlasRegion& picture);
    void Wind(const TransitionEffect& effect, const AtlasRegion& picture);
    void ImageMask(const TransitionEffect& effect);
    // The picture drawn into a small target of `cells` pixels across, then back over
    // the screen (smoothly or in blocks), scaled about the centre.
    void Coarse(const AtlasRegion& picture, float cells, bool blocks, float scaleX, float scaleY,
                float alpha);

    TextureAtlas& atlas_;
    DrawBatch& batch_;
    int width_ = 0, height_ = 0;
    SDL_Texture* small_ = nullptr;
    int smallWidth_ = 0, smallHeight_ = 0;
};

}  // namespace velmor
