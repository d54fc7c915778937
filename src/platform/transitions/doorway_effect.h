#pragma once

#include <memory>

#include "platform/transitions/transition_effect.h"

namespace velmor {

// Opens the captured screen like a pair of doors onto the new content.
class DoorwayEffect : public TransitionEffect {
  public:
    explicit DoorwayEffect(std::shared_ptr<Shader> shader)
        : TransitionEffect("doorway", std::move(shader)) {}

    float duration = 0.5f;
    float perspective = 1.5f;
    float depth = 3;
    bool reverse = false;  // the doors swing the other way

  protected:
    void Build(EffectTimeline& timeline) override;
};

}  // namespace velmor
