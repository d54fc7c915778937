/*
 * Finds where a ray enters a box by narrowing one interval of ray distance over the three axes.
 */
#include "platform/engine/bounds.h"

#include <algorithm>
#include <limits>

namespace velmor {

// The slab method: the ray is inside the box between its last entry and first exit.
std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    const float lo[] = {min().x, min().y, min().z};
    const float hi[] = {max().x, max().y, max().z};
    const float origin[] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[] = {ray.direction.x, ray.direction.y, ray.direction.z};
    // Starting at 0 leaves out boxes behind the ray and gives 0 from inside.
    float enter = 0;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this slab never crosses its faces, and on a face the division would be
        // 0/0.
        if (direction[axis] == 0) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis])
                return std::nullopt;
            continue;
        }
        float near = (lo[axis] - origin[axis]) / direction[axis];
        float far = (hi[axis] - origin[axis]) / direction[axis];
        // A negative direction meets the high face first.
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (enter > exit)
            return std::nullopt;
    }
    return enter;
}

}  // namespace velmor
