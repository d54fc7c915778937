#pragma once

#include <memory>

#include "platform/transitions/transition_effect.h"

namespace velmor {

// How a pixelated picture leaves the screen.
enum class PixelateEnding { TowardsPoint, Zoom, Horizontal, Vertical };
inline constexpr PixelateEnding kPixelateEndings[] = {
    PixelateEnding::TowardsPoint, PixelateEnding::Zoom, PixelateEnding::Horizontal,
    PixelateEnding::Vertical};

// Pixelates the captured screen, then scales the picture away.
class PixelateEffect : public TransitionEffect {
  public:
    explicit PixelateEffect(std::shared_ptr<Shader> shader)
        : TransitionEffect("pixelate", std::move(shader)) {}

    float duration = 0.5f;  // pixelating and scaling together
    float startAmount = 0.001f;
    float endAmount = 0.08f;
    float pause = 0;  // seconds at full pixelation
    PixelateEnding ending = PixelateEnding::Zoom;

  protected:
    void Build(EffectTimeline& timeline) override;

  private:
    void Scale(float progress);
};

}  // namespace velmor
