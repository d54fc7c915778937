#pragma once

#include <memory>

#include "platform/engine/line_renderer.h"
#include "platform/engine/trail_renderer.h"
#include "platform/tween/color_pair.h"
#include "platform/tween/tween.h"

namespace velmor {

// Tweens of line and trail renderers. Each ends with its renderer.
class LineTweens {
  public:
    using Handle = std::shared_ptr<Tween>;

    // Both end colours of the line, from the first pair to the second.
    static Handle ColorTo(LineRenderer* target, ColorPair from, ColorPair to, float duration);
    // The trail's width at its head and at its tail.
    static Handle ResizeTo(TrailRenderer* target, float startWidth, float endWidth, float duration);
    // How long a point of the trail lasts.
    static Handle TimeTo(TrailRenderer* target, float time, float duration);
};

}  // namespace velmor
