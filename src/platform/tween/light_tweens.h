#pragma once

#include <memory>

#include "platform/engine/color.h"
#include "platform/engine/light.h"
#include "platform/tween/tween.h"

namespace velmor {

// Tweens of a light. Each ends with the light.
class LightTweens {
  public:
    using Handle = std::shared_ptr<Tween>;

    static Handle ColorTo(Light* target, Color end, float duration);
    // Blendable: adds up with other blendable colour tweens of the light.
    static Handle BlendableColorTo(Light* target, Color end, float duration);
    static Handle IntensityTo(Light* target, float end, float duration);
    static Handle ShadowStrengthTo(Light* target, float end, float duration);
};

}  // namespace velmor
