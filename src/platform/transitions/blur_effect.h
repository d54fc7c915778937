#pragma once

#include <memory>

#include "platform/transitions/transition_effect.h"

namespace velmor {

// Blurs the captured screen, then fades the blurred picture out.
class BlurEffect : public TransitionEffect {
  public:
    explicit BlurEffect(std::shared_ptr<Shader> shader)
        : TransitionEffect("blur", std::move(shader)) {}

    float duration = 0.5f;
    float weakest = 0;
    float strongest = 1;

  protected:
    void Build(EffectTimeline& timeline) override;
};

}  // namespace velmor
