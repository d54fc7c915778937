/*
 * Value arithmetic on four floats, in which w is treated like the other three components. No
 * operation changes its operands; results come back as new values. Dot is the base of the lengths:
 * sqrMagnitude calls it, magnitude takes the root, and normalized and Distance build on that.
 */
#pragma once

#include <cmath>

namespace velmor {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    // Exact comparison: results of different calculations can differ in the last digits and
    // compare unequal.
    constexpr bool operator==(const Vector4&) const = default;

    // w counts towards the length: one() has a squared length of 4 and a length of 2.
    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The direction with length 1; a vector too short to have one gives zero.
    Vector4 normalized() const {
        float length = magnitude();
        // Divides w as well, so (0, 0, 0, 2) becomes (0, 0, 0, 1). The test keeps a zero length
        // out of the division.
        return length > kEpsilon ? *this / length : Vector4{};
    }

    static constexpr float Dot(Vector4 a, Vector4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    // t is not clamped: tweens ease past the ends.
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }

    static constexpr float kEpsilon = 1e-5f;
};

}  // namespace velmor
