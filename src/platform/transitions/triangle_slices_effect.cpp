/*
 * Marks the screen obscured before its one step, which drives progress over duration.
 */
#include "platform/transitions/triangle_slices_effect.h"

namespace velmor {

void TriangleSlicesEffect::Build(EffectTimeline& timeline) {
    Set("slices", static_cast<float>(slices));
    timeline.Obscured().Step(duration, [this](float p) { Set("progress", p); });
}

}  // namespace velmor
