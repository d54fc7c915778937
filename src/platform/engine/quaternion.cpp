/*
 * Builds rotations from angles, axes and directions, blends and compares them, and applies them to
 * vectors. The angle-based builders meet in AxisAngle, and products compose right to left, so the
 * rightmost factor turns a vector first. Public angles are in degrees, while the trigonometry
 * inside works in radians.
 */
#include "platform/engine/quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmor {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// The axis must already have length 1. Quaternions store half the angle: 90 degrees about y gives
// y and w of about 0.707 each.
Quaternion AxisAngle(float ax, float ay, float az, float degrees) {
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

// fmod keeps the sign of its input, so negative remainders are shifted up: 725 becomes 5 and -90
// becomes 270.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    return d < 0 ? d + 360.0f : d;
}
}  // namespace

Quaternion Quaternion::Euler(Vector3 d) {
    return AxisAngle(0, 1, 0, d.y) * AxisAngle(1, 0, 0, d.x) * AxisAngle(0, 0, 1, d.z);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    float length = axis.magnitude();
    if (length == 0)
        return identity();
    return AxisAngle(axis.x / length, axis.y / length, axis.z / length, degrees);
}

Vector3 Quaternion::eulerAngles() const {
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    // asin gives x between -90 and 90, so a tilt of -30 is reported as 330.
    return {WrapDegrees(ex * kRadToDeg), WrapDegrees(ey * kRadToDeg), WrapDegrees(ez * kRadToDeg)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negation are the same rotation; flipping b makes the blend take the
    // shorter arc.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa = 1 - t, wb = t;
    // For nearly equal rotations sinTheta approaches zero and the division breaks down, so the
    // linear weights stay. Otherwise, halfway between the identity and a 90-degree turn, theta is
    // 45 degrees and both weights are about 0.541.
    if (dot < 0.9995f) {
        float theta = std::acos(dot);
        float sinTheta = std::sin(theta);
        wa = std::sin((1 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    Quaternion r{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                 a.w * wa + b.w * wb};
    float len = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    return {r.x / len, r.y / len, r.z / len, r.w / len};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    // The sign plays the part of the flip in Slerp, keeping the blend on the shorter way.
    float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    Quaternion r{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                 a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t};
    return r.normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as the same rotation, and the cap keeps rounding from
    // taking acos out of its domain.
    float dot = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    return 2.0f * std::acos(dot) * kRadToDeg;
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a == Vector3{} || b == Vector3{})
        return identity();
    float dot = Vector3::Dot(a, b);
    // Near half a turn both the cross product and 1 + dot approach zero, so the general formula at
    // the end would have no usable axis.
    if (dot < -0.999999f) {
        // Opposite directions: half a turn about any axis square to `from`.
        Vector3 axis = Vector3::Cross({1, 0, 0}, a);
        // The cross product with x vanishes when the direction itself lies along x; y is then
        // square to it.
        if (axis.sqrMagnitude() < 1e-6f)
            axis = Vector3::Cross({0, 1, 0}, a);
        return AngleAxis(180, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // Cross product and 1 + dot equal the half-angle sine and cosine times one common factor,
    // which normalising removes. From x to y gives (0, 0, 1, 1), then 0.707 for z and w: 90
    // degrees about z.
    return Quaternion{c.x, c.y, c.z, 1 + dot}.normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f == Vector3{})
        return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // With up parallel to forward there is no sideways axis to build from, so the plain turn from
    // z onto forward is used.
    if (r == Vector3{})
        return FromToRotation({0, 0, 1}, f);
    Vector3 u = Vector3::Cross(f, r);
    // The rotation matrix with columns r, u, f, as a quaternion.
    float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch takes its root from a component that is large enough, so the division by s stays
    // well away from zero. For the identity the trace is 3, s is 4 and w comes out as 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1) * 2;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, s / 4};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1 + r.x - u.y - f.z) * 2;
        q = {s / 4, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1 + u.y - r.x - f.z) * 2;
        q = {(u.x + r.y) / s, s / 4, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1 + f.z - r.x - u.y) * 2;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, s / 4, (r.y - u.x) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-6f)
        return identity();
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Treats the vector as a quaternion with w = 0 and computes q * p * conjugate. The conjugate is
// the inverse only at length 1; another length would also scale the vector by its square.
Vector3 Quaternion::operator*(Vector3 v) const {
    Quaternion p{v.x, v.y, v.z, 0};
    Quaternion conj{-x, -y, -z, w};
    Quaternion r = *this * p * conj;
    return {r.x, r.y, r.z};
}

}  // namespace velmor
