#pragma once

#include "platform/engine/color.h"

namespace velmor {

// The colours at the two ends of a line.
struct ColorPair {
    Color startColor;
    Color endColor;

    constexpr ColorPair() = default;
    constexpr ColorPair(Color start, Color end) : startColor(start), endColor(end) {}
    constexpr bool operator==(const ColorPair&) const = default;
};

}  // namespace velmor
