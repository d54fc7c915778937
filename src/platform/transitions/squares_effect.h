#pragma once

#include <memory>

#include "platform/transitions/transition_effect.h"

namespace velmor {

// Covers the screen with growing squares, then uncovers the new content.
class SquaresEffect : public TransitionEffect {
  public:
    explicit SquaresEffect(std::shared_ptr<Shader> shader)
        : TransitionEffect("squares", std::move(shader)) {}

    float duration = 0.5f;
    Vector2 squareSize{13, 9};
    float edgeSmoothness = 0.5f;
    Color color = Color::black();
    float pause = 0;  // seconds fully covered

  protected:
    void Build(EffectTimeline& timeline) override;
};

}  // namespace velmor
