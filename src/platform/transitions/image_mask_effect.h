#pragma once

#include <memory>

#include "platform/transitions/transition_effect.h"

namespace velmor {

// Grows a picture's shape over the screen in a background colour, then opens it onto
// the new content.
class ImageMaskEffect : public TransitionEffect {
  public:
    explicit ImageMaskEffect(std::shared_ptr<Shader> shader)
        : TransitionEffect("image mask", std::move(shader)) {}

    float duration = 0.9f;
    std::shared_ptr<Texture> mask;
    Color backgroundColor = Color::black();

  protected:
    void Build(EffectTimeline& timeline) override;
};

}  // namespace velmor
