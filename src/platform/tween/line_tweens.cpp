/*
 * Animates line and trail renderers by packing paired fields into one value, so a single tween
 * keeps both ends in step. Colours travel as a ColorPair and widths as a Vector2, and the setters
 * unpack them into the renderer's fields.
 */
#include "platform/tween/line_tweens.h"

#include "platform/tween/tween_manager.h"
#include "platform/tween/value_tween.h"

namespace velmor {

using Handle = LineTweens::Handle;

Handle LineTweens::ColorTo(LineRenderer* l, ColorPair from, ColorPair to, float duration) {
    TweenProperty<ColorPair> colors{[l] { return ColorPair(l->startColor, l->endColor); },
                                    [l](ColorPair p) {
                                        l->startColor = p.startColor;
                                        l->endColor = p.endColor;
                                    }};
    auto tween =
        std::make_shared<ValueTween<ColorPair>>(TweenTarget(l), duration, std::move(colors), to);
    // The start pair is set before the tween is handed to the manager, which is why this function
    // does not use StartTween as the others do.
    tween->From(from);
    return TweenManager::Current().Start(tween);
}

Handle LineTweens::ResizeTo(TrailRenderer* t, float startWidth, float endWidth, float duration) {
    // x carries the start width and y the end width, in the getter, the setter and the end value
    // alike; swapping them in one place would cross the two ends.
    TweenProperty<Vector2> widths{[t] { return Vector2(t->startWidth, t->endWidth); },
                                  [t](Vector2 w) {
                                      t->startWidth = w.x;
                                      t->endWidth = w.y;
                                  }};
    return StartTween<ValueTween<Vector2>>(TweenTarget(t), duration, std::move(widths),
                                           Vector2(startWidth, endWidth));
}

Handle LineTweens::TimeTo(TrailRenderer* t, float time, float duration) {
    return StartTween<ValueTween<float>>(TweenTarget(t), duration, FieldOf(t, &TrailRenderer::time),
                                         time);
}

}  // namespace velmor
