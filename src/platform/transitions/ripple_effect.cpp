/*
 * Obscured from time 0, it runs progress from 0 to 1 over duration.
 */
#include "platform/transitions/ripple_effect.h"

namespace velmor {

void RippleEffect::Build(EffectTimeline& timeline) {
    Set("amplitude", amplitude);
    Set("speed", speed);
    timeline.Obscured().Step(duration, [this](float p) { Set("progress", p); });
}

}  // namespace velmor
