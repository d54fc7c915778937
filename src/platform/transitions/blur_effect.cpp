/*
 * Obscured from time 0, it moves blur from weakest to strongest in the first half, then alpha from
 * 1 to 0.
 */
#include "platform/transitions/blur_effect.h"

#include <cmath>

namespace velmor {

void BlurEffect::Build(EffectTimeline& timeline) {
    Set("alpha", 1);
    timeline.Obscured()
        .Step(duration / 2, [this](float p) { Set("blur", std::lerp(weakest, strongest, p)); })
        .Step(duration / 2, [this](float p) { Set("alpha", 1 - p); });
}

}  // namespace velmor
