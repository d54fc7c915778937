#pragma once

#include <memory>

#include "platform/transitions/transition_effect.h"

namespace velmor {

// Cuts the captured screen into vertical slices that slide away in turn.
class VerticalSlicesEffect : public TransitionEffect {
  public:
    VerticalSlicesEffect() : TransitionEffect("vertical slices", nullptr) {}

    float duration = 0.5f;
    int slices = 5;

  protected:
    void Build(EffectTimeline& timeline) override;
};

}  // namespace velmor
