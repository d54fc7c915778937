/*
 * Sets the slice count once; the timeline's single step then updates progress over duration.
 */
#include "platform/transitions/vertical_slices_effect.h"

namespace velmor {

void VerticalSlicesEffect::Build(EffectTimeline& timeline) {
    Set("slices", static_cast<float>(slices));
    timeline.Obscured().Step(duration, [this](float p) { Set("progress", p); });
}

}  // namespace velmor
