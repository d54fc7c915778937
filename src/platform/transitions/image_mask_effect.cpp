/*
 * Raises progress to 1 in the first half, marks the screen obscured, then lowers it to 0 again.
 */
#include "platform/transitions/image_mask_effect.h"

namespace velmor {

void ImageMaskEffect::Build(EffectTimeline& timeline) {
    Set("backgroundColor", backgroundColor);
    timeline.Step(duration / 2, [this](float p) { Set("progress", p); })
        .Obscured()
        .Step(duration / 2, [this](float p) { Set("progress", 1 - p); });
}

}  // namespace velmor
