/*
 * Obscured from time 0, it moves pixelation to endAmount, holds for pause, then lets Scale play
 * the chosen ending.
 */
#include "platform/transitions/pixelate_effect.h"

#include <cmath>

namespace velmor {

void PixelateEffect::Build(EffectTimeline& timeline) {
    // Passed as the enumerator's position, 0 for TowardsPoint up to 3 for Vertical, so reordering
    // the enum changes this number.
    Set("ending", static_cast<float>(ending));
    Set("scale", Vector2(1, 1));
    timeline.Obscured()
        .Step(duration / 2,
              [this](float p) { Set("pixelation", std::lerp(startAmount, endAmount, p)); })
        .Hold(pause)
        .Step(duration / 2, [this](float p) { Scale(p); });
}

void PixelateEffect::Scale(float p) {
    switch (ending) {
        case PixelateEnding::TowardsPoint:
            Set("scale", Vector2(1 - p, 1 - p));
            break;
        case PixelateEnding::Zoom:
            // Grows from 1 to 5 while alpha falls: p = 0.5 gives scale 3 and alpha 0.5.
            Set("scale", Vector2(1 + 4 * p, 1 + 4 * p));
            Set("alpha", 1 - p);
            break;
        case PixelateEnding::Horizontal:
            Set("scale", Vector2(1 - p, 1));
            break;
        case PixelateEnding::Vertical:
            Set("scale", Vector2(1, 1 - p));
            break;
    }
}

}  // namespace velmor
