#pragma once

#include <cmath>

#include "platform/engine/color.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"
#include "platform/tween/color_pair.h"

namespace velmor::tween_values {

// Mix(a, b, t): a at 0, b at 1 (exactly, so tweens end on their end value),
// and beyond for t outside 0..1. Snap: each component rounded to a whole number.

inline float Mix(float a, float b, float t) {
    return a * (1 - t) + b * t;
}
inline Vector2 Mix(Vector2 a, Vector2 b, float t) {
    return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)};
}
inline Vector3 Mix(Vector3 a, Vector3 b, float t) {
    return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)};
}
inline Vector4 Mix(Vector4 a, Vector4 b, float t) {
    return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t), Mix(a.w, b.w, t)};
}
inline Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
inline Rect Mix(Rect a, Rect b, float t) {
    return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.width, b.width, t),
            Mix(a.height, b.height, t)};
}
inline ColorPair Mix(ColorPair a, ColorPair b, float t) {
    return {Mix(a.startColor, b.startColor, t), Mix(a.endColor, b.endColor, t)};
}
// Along the shorter arc; t beyond 1 turns on.
inline Quaternion Mix(Quaternion a, Quaternion b, float t) {
    return t == 1 ? b : Quaternion::Slerp(a, b, t);
}

inline float Snap(float v) {
    return std::round(v);
}
inline Vector2 Snap(Vector2 v) {
    return {Snap(v.x), Snap(v.y)};
}
inline Vector3 Snap(Vector3 v) {
    return {Snap(v.x), Snap(v.y), Snap(v.z)};
}
inline Vector4 Snap(Vector4 v) {
    return {Snap(v.x), Snap(v.y), Snap(v.z), Snap(v.w)};
}
inline Color Snap(Color c) {
    return {Snap(c.r), Snap(c.g), Snap(c.b), Snap(c.a)};
}
inline Rect Snap(Rect r) {
    return {Snap(r.x), Snap(r.y), Snap(r.width), Snap(r.height)};
}
inline ColorPair Snap(ColorPair p) {
    return {Snap(p.startColor), Snap(p.endColor)};
}
// Rotations are not snapped.
inline Quaternion Snap(Quaternion q) {
    return q;
}

}  // namespace velmor::tween_values
