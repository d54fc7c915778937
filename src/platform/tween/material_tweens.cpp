/*
 * Tweens named material properties by wrapping the material's getters and setters in a property
 * and starting a tween with the material as target. Overloads without a name forward to the named
 * form with the main colour or main texture. Most requests go through MaterialTo, while the
 * blendable colour builds its own tween because its end must be set before it starts.
 */
#include "platform/tween/material_tweens.h"

#include "platform/tween/blend_tween.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/value_tween.h"

namespace velmor {

namespace {

using Handle = MaterialTweens::Handle;

// The name is captured by value, because the lambdas are called long after the caller's string may
// be gone. The setter writes all four channels, alpha included.
TweenProperty<Color> ColorOf(Material* m, const std::string& name) {
    return {[m, name] { return m->GetColor(name); }, [m, name](Color c) { m->SetColor(name, c); }};
}

TweenProperty<float> AlphaOf(Material* m, const std::string& name) {
    return {[m, name] { return m->GetColor(name).a; },
            [m, name](float alpha) {
                // The colour is read afresh on each write, so changes made to red, green and blue
                // meanwhile are kept. With (0.2, 0.4, 0.6, 1) in the material, an alpha of 0.5
                // writes (0.2, 0.4, 0.6, 0.5).
                Color c = m->GetColor(name);
                c.a = alpha;
                m->SetColor(name, c);
            }};
}

// V is deduced when a finished TweenProperty is passed; calls with a braced pair of lambdas have
// to name it.
template <class V>
Handle MaterialTo(Material* m, TweenProperty<V> property, V end, float duration) {
    return StartTween<ValueTween<V>>(TweenTarget(m), duration, std::move(property), end);
}

}  // namespace

Handle MaterialTweens::ColorTo(Material* m, Color end, float duration) {
    return ColorTo(m, end, Material::kMainColor, duration);
}
Handle MaterialTweens::ColorTo(Material* m, Color end, const std::string& property,
                               float duration) {
    return MaterialTo(m, ColorOf(m, property), end, duration);
}

Handle MaterialTweens::BlendableColorTo(Material* m, Color end, float duration) {
    return BlendableColorTo(m, end, Material::kMainColor, duration);
}
Handle MaterialTweens::BlendableColorTo(Material* m, Color end, const std::string& property,
                                        float duration) {
    // The clear colour only fills the amount until Begin computes it from the end given to Toward
    // and the property's value at that moment.
    auto tween = std::make_shared<BlendTween<Color>>(TweenTarget(m), duration, ColorOf(m, property),
                                                     Color::clear());
    tween->Toward(end);
    return TweenManager::Current().Start(tween);
}

Handle MaterialTweens::FadeTo(Material* m, float end, float duration) {
    return FadeTo(m, end, Material::kMainColor, duration);
}
// Only alpha moves, but the whole colour is written back, so a ColorTo on the same property would
// compete with this for alpha.
Handle MaterialTweens::FadeTo(Material* m, float end, const std::string& property, float duration) {
    return MaterialTo(m, AlphaOf(m, property), end, duration);
}

// A float has no default property here, so the caller names it.
Handle MaterialTweens::FloatTo(Material* m, float end, const std::string& property,
                               float duration) {
    return MaterialTo<float>(m,
                             {[m, property] { return m->GetFloat(property); },
                              [m, property](float v) { m->SetFloat(property, v); }},
                             end, duration);
}

Handle MaterialTweens::OffsetTo(Material* m, Vector2 end, float duration) {
    return OffsetTo(m, end, Material::kMainTexture, duration);
}
// The name is that of the texture property, whose offset is tweened; the texture itself stays as
// it is.
Handle MaterialTweens::OffsetTo(Material* m, Vector2 end, const std::string& property,
                                float duration) {
    return MaterialTo<Vector2>(m,
                               {[m, property] { return m->GetTextureOffset(property); },
                                [m, property](Vector2 v) { m->SetTextureOffset(property, v); }},
                               end, duration);
}

Handle MaterialTweens::TilingTo(Material* m, Vector2 end, float duration) {
    return TilingTo(m, end, Material::kMainTexture, duration);
}
Handle MaterialTweens::TilingTo(Material* m, Vector2 end, const std::string& property,
                                float duration) {
    // Tiling is the texture's scale in the material's own terms, separate from the offset, so both
    // can be tweened together on one texture.
    return MaterialTo<Vector2>(m,
                               {[m, property] { return m->GetTextureScale(property); },
                                [m, property](Vector2 v) { m->SetTextureScale(property, v); }},
                               end, duration);
}

Handle MaterialTweens::VectorTo(Material* m, Vector4 end, const std::string& property,
                                float duration) {
    // All four components share one tween and are written together, so a change made to one of
    // them meanwhile is overwritten.
    return MaterialTo<Vector4>(m,
                               {[m, property] { return m->GetVector(property); },
                                [m, property](Vector4 v) { m->SetVector(property, v); }},
                               end, duration);
}

}  // namespace velmor
