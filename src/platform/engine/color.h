/*
 * A plain colour value whose operators treat alpha like the other components, so sums and scaling
 * change opacity as well.
 */
#pragma once

namespace velmor {

// A colour with components from 0 to 1 (values outside are kept, not clamped).
struct Color {
    // Alpha starts at 1, so a default colour is opaque black, not clear().
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Tinting: componentwise.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too: white() * 0.5f is (0.5, 0.5, 0.5, 0.5), half transparent, and not equal
    // to gray().
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    // Components are compared exactly, so a computed colour can differ from a constant by rounding
    // alone.
    constexpr bool operator==(const Color&) const = default;

    // Perceived brightness.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    // t is not clamped: tweens ease past the ends.
    static constexpr Color Lerp(Color x, Color y, float t) { return x + (y - x) * t; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Transparent black: a Lerp from here to white() is grey halfway, at (0.5, 0.5, 0.5, 0.5).
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not pure (1, 1, 0), which compares unequal to it.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

}  // namespace velmor
