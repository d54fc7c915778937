#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/tween/tween.h"
#include "platform/tween/tween_property.h"
#include "platform/tween/tween_values.h"

namespace velmor {

// A blendable tween: changes a property by an amount, adding each frame only
// what it moved since the frame before. Several such tweens on one property
// therefore add up instead of overwriting each other, and other changes made
// to the property meanwhile are kept.
template <class V>
class BlendTween : public Tween {
  public:
    BlendTween(std::weak_ptr<const Object> target, float duration, TweenProperty<V> property, V by,
               bool snapping = false)
        : Tween(std::move(target), duration),
          property_(std::move(property)),
          by_(by),
          snapping_(snapping),
          applied_(by * 0.0f) {}

    // Changes by whatever brings the property to `end` from its value when the tween begins.
    BlendTween& Toward(V end) {
        end_ = end;
        return *this;
    }

  protected:
    void Begin() override {
        if (end_)
            by_ = *end_ - property_.get();
    }
    void Render(float progress, int increments) override {
        V offset = by_ * (static_cast<float>(increments) + progress);
        if (snapping_)
            offset = tween_values::Snap(offset);
        property_.set(property_.get() + (offset - applied_));
        applied_ = offset;
    }

  private:
    TweenProperty<V> property_;
    V by_;
    bool snapping_;
    std::optional<V> end_;
    V applied_;
};

}  // namespace velmor
