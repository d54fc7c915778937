#pragma once

#include "platform/engine/color.h"
#include "platform/engine/component.h"

namespace velmor {

// A light on a scene object: its colour, brightness and how dark its shadows are (0..1).
class Light : public Component {
  public:
    Color color = Color::white();
    float intensity = 1.0f;
    float shadowStrength = 1.0f;
};

}  // namespace velmor
