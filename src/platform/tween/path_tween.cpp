/*
 * Precomputes shakes and punches as lists of offsets and plays such a list back on a property.
 * ShakePath and PunchPath build the whole list up front, with a closing zero; PathTween stores it,
 * and each Render asks PathOffset for the offset at the current progress and combines it with
 * base_, the value read in Begin. Since each frame starts from base_ and not from the property's
 * present value, no error builds up, but other writes to the property are overwritten while the
 * tween runs.
 */
#include "platform/tween/path_tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/random.h"
#include "platform/tween/tween_values.h"

namespace velmor {

namespace {

using tween_values::Mix;

// The direction with the axes of zero strength removed, at length 1 (zero when nothing is left).
Vector3 Within(Vector3 direction, Vector3 strength) {
    Vector3 kept{strength.x != 0 ? direction.x : 0, strength.y != 0 ? direction.y : 0,
                 strength.z != 0 ? direction.z : 0};
    float length = kept.magnitude();
    return length > 1e-6f ? kept / length : Vector3();
}

Vector3 RandomDirection() {
    float z = Random::Range(-1.0f, 1.0f);
    float angle = Random::Range(0.0f, 360.0f);
    // Radius of the unit sphere at height z: z = 0.6 gives 0.8. The max keeps rounding from
    // handing sqrt a negative number.
    float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    return Quaternion::AngleAxis(angle, {0, 0, 1}) * Vector3{ring, 0, z};
}

// A direction that the axes of the strength allow (a strength has at least one).
Vector3 RandomDirectionWithin(Vector3 strength) {
    // A try fails only when almost nothing of the direction lies on the allowed axes; the bound on
    // tries leads to a fixed axis instead of an endless loop.
    for (int attempt = 0; attempt < 8; ++attempt) {
        Vector3 direction = Within(RandomDirection(), strength);
        if (direction.magnitude() > 0)
            return direction;
    }
    return strength.x != 0   ? Vector3{1, 0, 0}
           : strength.y != 0 ? Vector3{0, 1, 0}
                             : Vector3{0, 0, 1};
}

// Back the other way, turned off that line by up to `spread` degrees.
Vector3 TurnBack(Vector3 previous, float spread, Vector3 strength) {
    Vector3 axis = RandomDirection();
    float angle = Random::Range(0.0f, spread);
    Vector3 turned = Within(Quaternion::AngleAxis(angle, axis) * -previous, strength);
    // If the turn landed wholly on removed axes, go straight back: previous already keeps to the
    // allowed ones.
    return turned.magnitude() > 0 ? turned : -previous;
}

Vector3 Offset(Vector3 base, Vector3 offset, bool snapping) {
    Vector3 value = base + offset;
    return snapping ? tween_values::Snap(value) : value;
}

// Multiplying on the right turns about the object's own axes; the unused flag lets Render call
// both overloads alike.
Quaternion Offset(Quaternion base, Vector3 offset, bool) {
    return base * Quaternion::Euler(offset);
}

}  // namespace

std::vector<Vector3> ShakePath(Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    int swings = std::max(vibrato, 1);
    float spread = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vector3> path;
    path.reserve(swings + 1);
    // Zero strength leaves no axis to choose, so the path is all zeros and the direction helpers
    // are not called.
    bool still = strength == Vector3();
    Vector3 direction = still ? Vector3() : RandomDirectionWithin(strength);
    for (int i = 0; i < swings; ++i) {
        if (i > 0 && !still)
            direction = TurnBack(direction, spread, strength);
        // With 4 swings the factors are 1, 0.75, 0.5 and 0.25; the cast avoids integer division.
        float decay = fadeOut ? 1 - static_cast<float>(i) / swings : 1;
        path.push_back(Vector3::Scale(direction, strength) * decay);
    }
    path.push_back({});
    return path;
}

std::vector<Vector3> PunchPath(Vector3 punch, int vibrato, float elasticity) {
    int swings = std::max(vibrato, 1);
    float back = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<Vector3> path;
    path.reserve(swings + 1);
    for (int i = 0; i < swings; ++i) {
        float decay = 1 - static_cast<float>(i) / swings;
        // For 4 swings and elasticity 0.5 the factors of punch are 1, -0.375, 0.5, -0.125, then
        // the closing zero.
        path.push_back(punch * (i % 2 == 0 ? decay : -back * decay));
    }
    path.push_back({});
    return path;
}

Vector3 PathOffset(const std::vector<Vector3>& path, float progress) {
    if (path.empty())
        return {};
    float steps = static_cast<float>(path.size());
    float at = std::clamp(progress, 0.0f, 1.0f) * steps;
    // With 4 entries, progress 0.375 gives at = 1.5: path[0] and path[1] mixed by 0.5. Progress 1
    // gives at = 4, so the step is held at 3 and the mix reaches the last entry.
    size_t step = std::min(static_cast<size_t>(at), path.size() - 1);
    Vector3 from = step == 0 ? Vector3() : path[step - 1];
    return Mix(from, path[step], at - static_cast<float>(step));
}

template <class V>
PathTween<V>::PathTween(std::weak_ptr<const Object> target, float duration,
                        TweenProperty<V> property, std::vector<Vector3> path, bool snapping)
    : Tween(std::move(target), duration, Ease::Linear),
      property_(std::move(property)),
      path_(std::move(path)),
      snapping_(snapping) {}

template <class V>
void PathTween<V>::Render(float progress, int) {
    property_.set(Offset(base_, PathOffset(path_, progress), snapping_));
}

// The template bodies live in this file, so another V needs a line here, its extern twin in the
// header and an Offset overload.
template class PathTween<Vector3>;
template class PathTween<Quaternion>;

}  // namespace velmor
