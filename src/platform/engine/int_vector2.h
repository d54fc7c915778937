/*
 * Integer 2D vectors for grid work, with conversions to and from float vectors. The operators and
 * Scale go through the three Wrapping functions, which compute in uint32_t, where overflow is
 * defined. Coming back from floats, a rounding function makes whole floats and Of passes each
 * through ToInt, which brings it into the range of int.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/vector2.h"

namespace velmor {

// Integer arithmetic of the integer vectors wraps around like the hardware's instead of
// overflowing: a script's large values give a wrong number, never undefined behaviour.
constexpr int WrappingAdd(int a, int b) {
    // Unsigned addition wraps modulo 2^32 and the cast back keeps the bits: 2147483647 + 1 gives
    // -2147483648.
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int WrappingSubtract(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int WrappingMultiply(int a, int b) {
    // The low 32 bits of a product are the same for signed and unsigned factors: -2 * 3 becomes
    // 4294967294 * 3, which wraps to 4294967290, and that is -6 as an int.
    return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// A grid position or size.
struct IntVector2 {
    int x = 0, y = 0;

    constexpr IntVector2() = default;
    constexpr IntVector2(int x_, int y_) : x(x_), y(y_) {}

    constexpr IntVector2 operator+(IntVector2 o) const {
        return {WrappingAdd(x, o.x), WrappingAdd(y, o.y)};
    }
    constexpr IntVector2 operator-(IntVector2 o) const {
        return {WrappingSubtract(x, o.x), WrappingSubtract(y, o.y)};
    }
    // Subtracting from zero uses the wrapping path, so negating -2147483648 gives the same value
    // back, where a plain minus on an int would overflow.
    constexpr IntVector2 operator-() const { return IntVector2{} - *this; }
    constexpr IntVector2 operator*(int s) const {
        return {WrappingMultiply(x, s), WrappingMultiply(y, s)};
    }
    friend constexpr IntVector2 operator*(int s, IntVector2 v) { return v * s; }
    constexpr bool operator==(const IntVector2&) const = default;

    // Each product is widened before it is taken: 50000 * 50000 is 2500000000, too large for an
    // int.
    constexpr int64_t sqrMagnitude() const { return int64_t{x} * x + int64_t{y} * y; }
    float magnitude() const { return static_cast<float>(std::sqrt(double(sqrMagnitude()))); }
    constexpr Vector2 ToVector2() const { return {float(x), float(y)}; }

    static float Distance(IntVector2 a, IntVector2 b) {
        // Subtracts as floats, so the difference does not wrap, but coordinates beyond 2^24 lose
        // their low digits.
        return (a.ToVector2() - b.ToVector2()).magnitude();
    }
    static constexpr IntVector2 Scale(IntVector2 a, IntVector2 b) {
        return {WrappingMultiply(a.x, b.x), WrappingMultiply(a.y, b.y)};
    }
    static constexpr IntVector2 Min(IntVector2 a, IntVector2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y)};
    }
    static constexpr IntVector2 Max(IntVector2 a, IntVector2 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    static IntVector2 FloorToInt(Vector2 v) { return Of(std::floor(v.x), std::floor(v.y)); }
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    static IntVector2 RoundToInt(Vector2 v) { return Of(std::round(v.x), std::round(v.y)); }
    static IntVector2 CeilToInt(Vector2 v) { return Of(std::ceil(v.x), std::ceil(v.y)); }

    static constexpr IntVector2 zero() { return {0, 0}; }
    static constexpr IntVector2 one() { return {1, 1}; }
    static constexpr IntVector2 up() { return {0, 1}; }
    static constexpr IntVector2 down() { return {0, -1}; }
    static constexpr IntVector2 left() { return {-1, 0}; }
    static constexpr IntVector2 right() { return {1, 0}; }

    // Whole floats to ints, saturating at the ends of the range (NaN gives 0).
    static int ToInt(float whole) {
        // Must come before the clamp, which would pass NaN through to a cast that is undefined for
        // it.
        if (std::isnan(whole))
            return 0;
        // Clamps as double because a float cannot hold 2147483647 exactly; it would round up to
        // 2147483648, one past the range.
        return static_cast<int>(std::clamp(double(whole), -2147483648.0, 2147483647.0));
    }

  private:
    static IntVector2 Of(float x, float y) { return {ToInt(x), ToInt(y)}; }
};

}  // namespace velmor
