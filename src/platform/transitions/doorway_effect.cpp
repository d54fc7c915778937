/*
 * Obscured from time 0, it runs progress from 0 to 1, or backwards with reverse.
 */
#include "platform/transitions/doorway_effect.h"

namespace velmor {

void DoorwayEffect::Build(EffectTimeline& timeline) {
    Set("perspective", perspective);
    Set("depth", depth);
    timeline.Obscured().Step(duration, [this](float p) { Set("progress", reverse ? 1 - p : p); });
}

}  // namespace velmor
