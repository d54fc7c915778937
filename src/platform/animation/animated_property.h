#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmor {

// What a clip's curve drives on its object: one axis of the transform's local position,
// local rotation (Euler angles in degrees) or local scale, or one channel of the sprite
// renderer's colour.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerAnglesX,
    LocalEulerAnglesY,
    LocalEulerAnglesZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
};

// The property's name in clips: "localPosition.x", "localEulerAngles.z", "color.a", ...
std::string_view AnimatedPropertyName(AnimatedProperty property);
std::optional<AnimatedProperty> AnimatedPropertyNamed(std::string_view name);

}  // namespace velmor
