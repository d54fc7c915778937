#pragma once

#include "platform/engine/color.h"
#include "platform/engine/component.h"

namespace velmor {

// A trail left behind a moving object: how long (seconds) a point of it lasts,
// and its colour and width from the head to the tail.
class TrailRenderer : public Component {
  public:
    float time = 5.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    float startWidth = 1.0f;
    float endWidth = 1.0f;
};

}  // namespace velmor
