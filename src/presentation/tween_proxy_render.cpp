/*
 * Starts tweens on lights, materials, lines, trails and audio sources. The target's type selects
 * the factory class, with lines and trails sharing LineTweens. For a material, a property name in
 * the call selects the factory overload that takes one. Each starter then gives the new tween and
 * the callback to SetCompleteCall and returns its result.
 */
#include "platform/tween/audio_tweens.h"
#include "platform/tween/light_tweens.h"
#include "platform/tween/line_tweens.h"
#include "platform/tween/material_tweens.h"
#include "presentation/tween_proxy.h"

namespace velmor {

using Handle = TweenProxy::Handle;

Handle TweenProxy::DOBlendableColor(Light* target, Color endValue, float duration,
                                    LuaFunction onComplate) {
    return SetCompleteCall(LightTweens::BlendableColorTo(target, endValue, duration),
                           std::move(onComplate));
}

// property comes before duration, so this form and the next one already differ in the third
// parameter: a string here, a float there.
Handle TweenProxy::DOBlendableColor(Material* target, Color endValue, const std::string& property,
                                    float duration, LuaFunction onComplate) {
    return SetCompleteCall(MaterialTweens::BlendableColorTo(target, endValue, property, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DOBlendableColor(Material* target, Color endValue, float duration,
                                    LuaFunction onComplate) {
    return SetCompleteCall(MaterialTweens::BlendableColorTo(target, endValue, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DOColor(Light* target, Color endValue, float duration, LuaFunction onComplate) {
    return SetCompleteCall(LightTweens::ColorTo(target, endValue, duration), std::move(onComplate));
}

Handle TweenProxy::DOColor(Material* target, Color endValue, const std::string& property,
                           float duration, LuaFunction onComplate) {
    return SetCompleteCall(MaterialTweens::ColorTo(target, endValue, property, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DOColor(Material* target, Color endValue, float duration,
                           LuaFunction onComplate) {
    return SetCompleteCall(MaterialTweens::ColorTo(target, endValue, duration),
                           std::move(onComplate));
}

// Unlike the other starters here, this one is also given the start value. Both pairs have the same
// type, so swapping them still compiles and runs the tween the other way round.
Handle TweenProxy::DOColor(LineRenderer* target, ColorPair startValue, ColorPair endValue,
                           float duration, LuaFunction onComplate) {
    return SetCompleteCall(LineTweens::ColorTo(target, startValue, endValue, duration),
                           std::move(onComplate));
}

// property names a colour although endValue is a single number, because the tween changes that
// colour's alpha.
Handle TweenProxy::DOFade(Material* target, float endValue, const std::string& property,
                          float duration, LuaFunction onComplate) {
    return SetCompleteCall(MaterialTweens::FadeTo(target, endValue, property, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DOFade(Material* target, float endValue, float duration,
                          LuaFunction onComplate) {
    return SetCompleteCall(MaterialTweens::FadeTo(target, endValue, duration),
                           std::move(onComplate));
}

// Shares its name with the material fades, but endValue is a volume here: 0 is silent and 1 is
// full.
Handle TweenProxy::DOFade(AudioSource* target, float endValue, float duration,
                          LuaFunction onComplate) {
    return SetCompleteCall(AudioTweens::FadeTo(target, endValue, duration), std::move(onComplate));
}

// Has no form without a name, unlike DOFade, so a caller must say which number of the material to
// change.
Handle TweenProxy::DOFloat(Material* target, float endValue, const std::string& property,
                           float duration, LuaFunction onComplate) {
    return SetCompleteCall(MaterialTweens::FloatTo(target, endValue, property, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DOIntensity(Light* target, float endValue, float duration,
                               LuaFunction onComplate) {
    return SetCompleteCall(LightTweens::IntensityTo(target, endValue, duration),
                           std::move(onComplate));
}

// property names a texture here, not a colour or a number, and the offset belongs to that texture.
Handle TweenProxy::DOOffset(Material* target, Vector2 endValue, const std::string& property,
                            float duration, LuaFunction onComplate) {
    return SetCompleteCall(MaterialTweens::OffsetTo(target, endValue, property, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DOOffset(Material* target, Vector2 endValue, float duration,
                            LuaFunction onComplate) {
    return SetCompleteCall(MaterialTweens::OffsetTo(target, endValue, duration),
                           std::move(onComplate));
}

// endValue is a speed factor, so 2 plays twice as fast as normal and 0.5 at half speed.
Handle TweenProxy::DOPitch(AudioSource* target, float endValue, float duration,
                           LuaFunction onComplate) {
    return SetCompleteCall(AudioTweens::PitchTo(target, endValue, duration), std::move(onComplate));
}

// Both widths and the duration are floats, so only their order tells them apart: DOResize(t, 0.5,
// 0, 2, f) goes to 0.5 at the head and 0 at the tail in two seconds.
Handle TweenProxy::DOResize(TrailRenderer* target, float toStartWidth, float toEndWidth,
                            float duration, LuaFunction onComplate) {
    return SetCompleteCall(LineTweens::ResizeTo(target, toStartWidth, toEndWidth, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DOShadowStrength(Light* target, float endValue, float duration,
                                    LuaFunction onComplate) {
    return SetCompleteCall(LightTweens::ShadowStrengthTo(target, endValue, duration),
                           std::move(onComplate));
}

// endValue counts repeats per axis, so (2, 1) shows the texture twice across and once upwards.
Handle TweenProxy::DOTiling(Material* target, Vector2 endValue, const std::string& property,
                            float duration, LuaFunction onComplate) {
    return SetCompleteCall(MaterialTweens::TilingTo(target, endValue, property, duration),
                           std::move(onComplate));
}

Handle TweenProxy::DOTiling(Material* target, Vector2 endValue, float duration,
                            LuaFunction onComplate) {
    return SetCompleteCall(MaterialTweens::TilingTo(target, endValue, duration),
                           std::move(onComplate));
}

// Two times in seconds stand side by side: endValue is how long a trail point lasts, duration how
// long the change takes. With 3 and 1, the lifetime reaches 3 seconds after one second.
Handle TweenProxy::DOTime(TrailRenderer* target, float endValue, float duration,
                          LuaFunction onComplate) {
    return SetCompleteCall(LineTweens::TimeTo(target, endValue, duration), std::move(onComplate));
}

// As with DOFloat, the name is required; all four numbers of endValue go to the factory in one
// call, so one callback covers them together.
Handle TweenProxy::DOVector(Material* target, Vector4 endValue, const std::string& property,
                            float duration, LuaFunction onComplate) {
    return SetCompleteCall(MaterialTweens::VectorTo(target, endValue, property, duration),
                           std::move(onComplate));
}

}  // namespace velmor
