/*
 * Starts tweens on a light's fields, with the light as target. Plain tweens drive a field to its
 * end value, while the blendable colour adds only its own change each frame.
 */
#include "platform/tween/light_tweens.h"

#include "platform/tween/blend_tween.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/value_tween.h"

namespace velmor {

using Handle = LightTweens::Handle;

Handle LightTweens::ColorTo(Light* l, Color end, float duration) {
    return StartTween<ValueTween<Color>>(TweenTarget(l), duration, FieldOf(l, &Light::color), end);
}

Handle LightTweens::BlendableColorTo(Light* l, Color end, float duration) {
    // The clear colour is a placeholder amount: with an end set by Toward, Begin replaces it with
    // the end minus the current colour. Red going from 0.2 toward 1 thus changes by 0.8.
    auto tween = std::make_shared<BlendTween<Color>>(TweenTarget(l), duration,
                                                     FieldOf(l, &Light::color), Color::clear());
    tween->Toward(end);
    return TweenManager::Current().Start(tween);
}

Handle LightTweens::IntensityTo(Light* l, float end, float duration) {
    return StartTween<ValueTween<float>>(TweenTarget(l), duration, FieldOf(l, &Light::intensity),
                                         end);
}

Handle LightTweens::ShadowStrengthTo(Light* l, float end, float duration) {
    return StartTween<ValueTween<float>>(TweenTarget(l), duration,
                                         FieldOf(l, &Light::shadowStrength), end);
}

}  // namespace velmor
