/*
 * Value arithmetic on three floats, with a cross product and named axes beside the sums, lengths,
 * angles and blends. No operation changes its operands; results come back as new values.
 * normalized and Distance go through magnitude, while Angle works from the squared lengths and
 * Dot.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace velmor {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    // With z left out, two floats give a point in the plane z = 0.
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    // Does not test s; normalized compares the length with kEpsilon before it divides by it.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The direction with length 1; a vector too short to have one gives zero.
    Vector3 normalized() const {
        float length = magnitude();
        return length > kEpsilon ? *this / length : Vector3{};
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // Perpendicular to both inputs: right() and up() give (0, 0, 1), which is forward().
        // Swapping the inputs flips the sign, and parallel inputs give zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // The angle between the two directions in degrees, 0 to 180; 0 when either is zero.
    static float Angle(Vector3 a, Vector3 b) {
        // One square root yields the product of both lengths: (3, 0, 0) and (0, 4, 0) give sqrt(9
        // * 16) = 12.
        float lengths = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (lengths <= kEpsilon * kEpsilon)
            return 0;
        // The clamp keeps rounding from handing acos a value outside -1 to 1, for which it returns
        // NaN.
        return std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
    }
    // t is not clamped: tweens ease past the ends.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Taken per component; with Max it gives the two corners of the box around a and b.
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kDegreesPerRadian = 57.29577951308232f;
};

}  // namespace velmor
