#pragma once

#include <memory>

#include "platform/transitions/transition_effect.h"

namespace velmor {

// Cuts the captured screen into triangular slices that fly apart.
class TriangleSlicesEffect : public TransitionEffect {
  public:
    TriangleSlicesEffect() : TransitionEffect("triangle slices", nullptr) {}

    float duration = 0.7f;
    int slices = 5;

  protected:
    void Build(EffectTimeline& timeline) override;
};

}  // namespace velmor
