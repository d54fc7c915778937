#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/tween/tween.h"
#include "platform/tween/tween_property.h"
#include "platform/tween/tween_values.h"

namespace velmor {

// Animates a property from its value when the tween begins (or from a given
// start) to an end value. Incremental loops go on by the same change each loop.
template <class V>
class ValueTween : public Tween {
  public:
    ValueTween(std::weak_ptr<const Object> target, float duration, TweenProperty<V> property, V end,
               bool snapping = false)
        : Tween(std::move(target), duration),
          property_(std::move(property)),
          end_(end),
          snapping_(snapping) {}

    // Starts from `start` instead of the property's value.
    ValueTween& From(V start) {
        from_ = start;
        return *this;
    }

  protected:
    void Begin() override { start_ = from_ ? *from_ : property_.get(); }
    void Render(float progress, int increments) override {
        V value = tween_values::Mix(start_, end_, static_cast<float>(increments) + progress);
        property_.set(snapping_ ? tween_values::Snap(value) : value);
    }

  private:
    TweenProperty<V> property_;
    V end_;
    bool snapping_;
    std::optional<V> from_;
    V start_{};
};

}  // namespace velmor
