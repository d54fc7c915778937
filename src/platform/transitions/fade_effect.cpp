/*
 * Raises progress to 1, marks the screen obscured, holds for pause, then lowers progress to 0.
 */
#include "platform/transitions/fade_effect.h"

#include <cmath>

namespace velmor {

void FadeEffect::Build(EffectTimeline& timeline) {
    Set("color", color);
    auto fade = [this](float from, float to) {
        // Copies from and to, because the step runs after Build has returned.
        return [this, from, to](float p) { Set("progress", std::lerp(from, to, p)); };
    };
    timeline.Step(duration / 2, fade(0, 1)).Obscured().Hold(pause).Step(duration / 2, fade(1, 0));
}

}  // namespace velmor
