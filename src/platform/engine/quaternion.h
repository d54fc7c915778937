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
    // Componentwise along the shorter way, normalised: cheaper than Slerp, close for small steps.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees of the rotation from a to b, 0 to 180.
    static float Angle(Quaternion a, Quaternion b);
    // The rotation that turns the direction `from` onto `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // The rotation whose forward (z) axis is `forward` and whose up axis is as close to `up`
    // as it can be; a zero forward gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
    // The same rotation with length 1; a zero quaternion gives the identity.
    Quaternion normalized() const;

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;
    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace velmor
