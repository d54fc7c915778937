#pragma once

#include "platform/engine/vector3.h"

namespace velmor {

// A half-line from an origin; its direction has length 1.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    constexpr Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_)
        : origin(origin_), direction(direction_.normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    constexpr bool operator==(const Ray&) const = default;
};

}  // namespace velmor
