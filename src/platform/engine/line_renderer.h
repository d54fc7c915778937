#pragma once

#include "platform/engine/color.h"
#include "platform/engine/component.h"

namespace velmor {

// A line drawn through points; its colour and width blend from the first point to the last.
class LineRenderer : public Component {
  public:
    Color startColor = Color::white();
    Color endColor = Color::white();
    float startWidth = 1.0f;
    float endWidth = 1.0f;
};

}  // namespace velmor
