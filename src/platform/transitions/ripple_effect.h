#pragma once

#include <memory>

#include "platform/transitions/transition_effect.h"

namespace velmor {

// Ripples the captured screen away like water.
class RippleEffect : public TransitionEffect {
  public:
    explicit RippleEffect(std::shared_ptr<Shader> shader)
        : TransitionEffect("ripple", std::move(shader)) {}

    float duration = 0.5f;
    float amplitude = 100;
    float speed = 50;

  protected:
    void Build(EffectTimeline& timeline) override;
};

}  // namespace velmor
