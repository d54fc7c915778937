#pragma once

#include <optional>

#include "platform/engine/ray.h"
#include "platform/engine/vector3.h"

namespace velmor {

// Axis-aligned box given by its centre and full size.
struct Bounds {
    Vector3 center;
    Vector3 size;

    constexpr Vector3 extents() const { return size * 0.5f; }
    constexpr Vector3 min() const { return center - extents(); }
    constexpr Vector3 max() const { return center + extents(); }
    constexpr void SetMinMax(Vector3 lo, Vector3 hi) {
        center = (lo + hi) * 0.5f;
        size = hi - lo;
    }
    constexpr bool Contains(Vector3 p) const {
        auto lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
               p.z <= hi.z;
    }
    // Grows to hold the point, or the other box.
    constexpr void Encapsulate(Vector3 p) {
        SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p));
    }
    constexpr void Encapsulate(const Bounds& o) {
        SetMinMax(Vector3::Min(min(), o.min()), Vector3::Max(max(), o.max()));
    }
    // Grows the size by `amount` on every axis.
    constexpr void Expand(float amount) { size = size + Vector3{amount, amount, amount}; }
    // Boxes that touch intersect.
    constexpr bool Intersects(const Bounds& o) const {
        auto lo = min(), hi = max(), olo = o.min(), ohi = o.max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
               hi.z >= olo.z;
    }
    // The point of the box nearest to p (p itself when inside).
    constexpr Vector3 ClosestPoint(Vector3 p) const {
        return Vector3::Max(min(), Vector3::Min(max(), p));
    }
    // The distance along the ray to where it enters the box (0 from inside), or none.
    std::optional<float> IntersectRay(const Ray& ray) const;
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace velmor
