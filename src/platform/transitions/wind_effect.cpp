/*
 * Sets the streak shape once, with curved passed as 1 or 0, and animates only progress.
 */
#include "platform/transitions/wind_effect.h"

namespace velmor {

void WindEffect::Build(EffectTimeline& timeline) {
    Set("size", streakSize);
    Set("curved", curved ? 1.0f : 0.0f);
    Set("segments", static_cast<float>(segments));
    timeline.Obscured().Step(duration, [this](float p) { Set("progress", p); });
}

}  // namespace velmor
