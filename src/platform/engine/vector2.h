/*
 * Value arithmetic on two floats: sums, scaling, lengths, angles and blends. No operation changes
 * its operands; results come back as new values. sqrMagnitude feeds magnitude, which feeds
 * normalized and Distance, and kEpsilon is the length at or below which a vector counts as having
 * no direction.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace velmor {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    // Does not test s: dividing by 0 gives infinities or NaN, which is why normalized checks the
    // length first.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Compares exactly, without a tolerance.
    constexpr bool operator==(const Vector2&) const = default;

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The direction with length 1; a vector too short to have one gives zero.
    Vector2 normalized() const {
        float length = magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8).
        return length > kEpsilon ? *this / length : Vector2{};
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // The angle between the two directions in degrees, 0 to 180; 0 when either is zero.
    static float Angle(Vector2 a, Vector2 b) {
        float lengths = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        // The bound is squared because lengths is a product of two lengths.
        if (lengths <= kEpsilon * kEpsilon)
            return 0;
        // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp.
        return std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
    }
    // t is not clamped: tweens ease past the ends.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kDegreesPerRadian = 57.29577951308232f;
};

}  // namespace velmor
