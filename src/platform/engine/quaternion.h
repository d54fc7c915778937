#pragma once

#include "platform/engine/vector3.h"

namespace velmor {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {}; }
    // Rotation by Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(Vector3 degrees);
    // Rotation by degrees about an axis (normalised here; a zero axis gives the identity).
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The opposite rotation of a unit quaternion.
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    Vector3 eulerAngles() const;
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;
    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace velmor
