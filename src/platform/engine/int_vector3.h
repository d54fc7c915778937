/*
 * The three-component counterpart of IntVector2, built on the same helpers. Arithmetic uses the
 * Wrapping functions of int_vector2.h, and conversion from floats borrows IntVector2::ToInt, so
 * both types wrap, saturate and treat NaN alike. A change to those helpers therefore changes this
 * type too.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/int_vector2.h"
#include "platform/engine/vector3.h"

namespace velmor {

// A cell of a 3D grid.
struct IntVector3 {
    int x = 0, y = 0, z = 0;

    constexpr IntVector3() = default;
    // With z left out the cell lies in the z = 0 layer, so {4, 7} means (4, 7, 0).
    constexpr IntVector3(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}

    constexpr IntVector3 operator+(IntVector3 o) const {
        return {WrappingAdd(x, o.x), WrappingAdd(y, o.y), WrappingAdd(z, o.z)};
    }
    constexpr IntVector3 operator-(IntVector3 o) const {
        return {WrappingSubtract(x, o.x), WrappingSubtract(y, o.y), WrappingSubtract(z, o.z)};
    }
    // Wraps like the subtraction it uses: a component of -2147483648 stays as it is.
    constexpr IntVector3 operator-() const { return IntVector3{} - *this; }
    constexpr IntVector3 operator*(int s) const {
        return {WrappingMultiply(x, s), WrappingMultiply(y, s), WrappingMultiply(z, s)};
    }
    friend constexpr IntVector3 operator*(int s, IntVector3 v) { return v * s; }
    constexpr bool operator==(const IntVector3&) const = default;

    constexpr int64_t sqrMagnitude() const {
        // The int64_t on the left of each product widens it before multiplying, so a component of
        // 50000 contributes 2500000000 instead of overflowing an int.
        return int64_t{x} * x + int64_t{y} * y + int64_t{z} * z;
    }
    float magnitude() const { return static_cast<float>(std::sqrt(double(sqrMagnitude()))); }
    constexpr Vector3 ToVector3() const { return {float(x), float(y), float(z)}; }

    static float Distance(IntVector3 a, IntVector3 b) {
        // Converts before subtracting, so points at opposite ends of the int range do not wrap to
        // a short distance; the price is float precision, where 16777217 already becomes 16777216.
        return (a.ToVector3() - b.ToVector3()).magnitude();
    }
    // Multiplies component by component, wrapping: (2, 3, 4) and (5, 6, 7) give (10, 18, 28).
    static constexpr IntVector3 Scale(IntVector3 a, IntVector3 b) {
        return {WrappingMultiply(a.x, b.x), WrappingMultiply(a.y, b.y), WrappingMultiply(a.z, b.z)};
    }
    static constexpr IntVector3 Min(IntVector3 a, IntVector3 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static constexpr IntVector3 Max(IntVector3 a, IntVector3 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    // Rounds toward negative infinity, unlike a cast: -0.5 falls in cell -1, not 0.
    static IntVector3 FloorToInt(Vector3 v) {
        return Of(std::floor(v.x), std::floor(v.y), std::floor(v.z));
    }
    static IntVector3 RoundToInt(Vector3 v) {
        return Of(std::round(v.x), std::round(v.y), std::round(v.z));
    }
    static IntVector3 CeilToInt(Vector3 v) {
        return Of(std::ceil(v.x), std::ceil(v.y), std::ceil(v.z));
    }

    static constexpr IntVector3 zero() { return {0, 0, 0}; }
    static constexpr IntVector3 one() { return {1, 1, 1}; }
    static constexpr IntVector3 up() { return {0, 1, 0}; }
    static constexpr IntVector3 down() { return {0, -1, 0}; }
    static constexpr IntVector3 left() { return {-1, 0, 0}; }
    static constexpr IntVector3 right() { return {1, 0, 0}; }
    static constexpr IntVector3 forward() { return {0, 0, 1}; }
    static constexpr IntVector3 back() { return {0, 0, -1}; }

  private:
    // Expects floats that are already whole, since ToInt would cut off a fraction toward zero.
    static IntVector3 Of(float x, float y, float z) {
        return {IntVector2::ToInt(x), IntVector2::ToInt(y), IntVector2::ToInt(z)};
    }
};

}  // namespace velmor
