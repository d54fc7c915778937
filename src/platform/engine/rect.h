/*
 * Describes an axis-aligned rectangle by a corner and a size, and derives its centre and a point
 * test from them.
 */
#pragma once

#include "platform/engine/vector2.h"

namespace velmor {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // Low edges are inside and high edges outside, so a point on the border of two adjoining
    // rectangles belongs to one.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace velmor
