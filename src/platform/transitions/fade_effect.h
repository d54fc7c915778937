#pragma once

#include <memory>

#include "platform/transitions/transition_effect.h"

namespace velmor {

// Fades the screen to a colour, holds it, and fades back to the new content.
class FadeEffect : public TransitionEffect {
  public:
    explicit FadeEffect(std::shared_ptr<Shader> shader)
        : TransitionEffect("fade", std::move(shader)) {}

    float duration = 0.5f;  // both fades together
    float pause = 0;        // seconds fully faded
    Color color = Color::black();

  protected:
    void Build(EffectTimeline& timeline) override;
};

}  // namespace velmor
