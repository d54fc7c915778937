#pragma once

#include <memory>

#include "platform/transitions/transition_effect.h"

namespace velmor {

// Blows the captured screen away in streaks.
class WindEffect : public TransitionEffect {
  public:
    explicit WindEffect(std::shared_ptr<Shader> shader)
        : TransitionEffect("wind", std::move(shader)) {}

    float duration = 0.5f;
    float streakSize = 0.3f;
    bool curved = false;
    int segments = 100;  // vertical segments of the streaks

  protected:
    void Build(EffectTimeline& timeline) override;
};

}  // namespace velmor
