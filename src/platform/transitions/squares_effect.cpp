/*
 * Raises progress to 1 in half of duration, marks the screen obscured, holds for pause, then
 * lowers progress to 0.
 */
#include "platform/transitions/squares_effect.h"

namespace velmor {

void SquaresEffect::Build(EffectTimeline& timeline) {
    Set("squareSize", squareSize);
    Set("smoothness", edgeSmoothness);
    Set("color", color);
    timeline.Step(duration / 2, [this](float p) { Set("progress", p); })
        .Obscured()
        .Hold(pause)
        .Step(duration / 2, [this](float p) { Set("progress", 1 - p); });
}

}  // namespace velmor
