/*
 * Builds curves from keys and evaluates them between keys as cubic Hermite segments. AddKey keeps
 * the keys sorted with no two at the same time; the binary searches and the slope divisions both
 * depend on that. Slopes are worked out from the neighbouring keys at each evaluation, so adding
 * or removing a key can also reshape the segments beside it.
 */
#include "platform/animation/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace velmor {

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime,
                                      float endValue) {
    AnimationCurve curve;
    curve.AddKey(startTime, startValue, KeyTangent::Linear);
    curve.AddKey(endTime, endValue, KeyTangent::Linear);
    return curve;
}

AnimationCurve AnimationCurve::Constant(float startTime, float endTime, float value) {
    AnimationCurve curve;
    curve.AddKey(startTime, value, KeyTangent::Constant);
    curve.AddKey(endTime, value, KeyTangent::Constant);
    return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime,
                                         float endValue) {
    AnimationCurve curve;
    curve.AddKey(startTime, startValue);
    curve.AddKey(endTime, endValue);
    return curve;
}

int AnimationCurve::AddKey(float time, float value, KeyTangent tangent) {
    // A NaN time would break the ordering that lower_bound needs, and an infinite one would give a
    // segment an infinite span.
    if (!std::isfinite(time))
        throw std::invalid_argument("a curve key needs a finite time");
    auto at = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const CurveKey& key, float t) { return key.time < t; });
    // Replacing here keeps two keys from sharing a time, which would make SegmentSlope divide by
    // zero.
    if (at != keys_.end() && at->time == time)
        *at = {time, value, tangent};
    else
        at = keys_.insert(at, {time, value, tangent});
    return static_cast<int>(at - keys_.begin());
}

size_t AnimationCurve::CheckedIndex(int index) const {
    if (index < 0 || index >= length())
        throw std::out_of_range("the curve has no key " + std::to_string(index) + " (it has " +
                                std::to_string(length()) + ")");
    return static_cast<size_t>(index);
}

void AnimationCurve::RemoveKey(int index) {
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index)));
}

CurveKey AnimationCurve::GetKey(int index) const {
    return keys_[CheckedIndex(index)];
}

float AnimationCurve::SegmentSlope(size_t from) const {
    const CurveKey& a = keys_[from];
    const CurveKey& b = keys_[from + 1];
    return (b.value - a.value) / (b.time - a.time);
}

float AnimationCurve::InSlope(size_t key) const {
    switch (keys_[key].tangent) {
        case KeyTangent::Constant:
            return 0;
        case KeyTangent::Linear:
            return key > 0 ? SegmentSlope(key - 1) : 0;
        case KeyTangent::Smooth:
            break;
    }
    if (key == 0 || key + 1 == keys_.size())
        return 0;
    const CurveKey& before = keys_[key - 1];
    const CurveKey& after = keys_[key + 1];
    // With keys (0, 0), (1, 4) and (3, 6) the smooth middle key has the slope (6 - 0) / (3 - 0) =
    // 2.
    return (after.value - before.value) / (after.time - before.time);
}

// Differs from InSlope for linear keys alone, where the curve may have a corner: it arrives along
// the segment before the key and leaves along the one after.
float AnimationCurve::OutSlope(size_t key) const {
    if (keys_[key].tangent == KeyTangent::Linear)
        return key + 1 < keys_.size() ? SegmentSlope(key) : 0;
    return InSlope(key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty())
        return 0;
    // Written as a negation so that a NaN time also gives the first value.
    if (!(time > keys_.front().time))
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const CurveKey& key) { return t < key.time; });
    // upper_bound finds the first key later than `time`. The returns above make sure that there is
    // one and that a key precedes it, so i and i + 1 are both valid.
    const size_t i = static_cast<size_t>(next - keys_.begin()) - 1;
    const CurveKey& a = keys_[i];
    const CurveKey& b = keys_[i + 1];
    if (a.tangent == KeyTangent::Constant)
        return a.value;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // The slopes are per unit of time while s runs from 0 to 1, so they are scaled by the span.
    // EaseInOut(0, 0, 2, 10) at 0.5 has s = 0.25 and flat ends, which gives 0.15625 * 10 = 1.5625.
    const float m0 = OutSlope(i) * span;
    const float m1 = InSlope(i + 1) * span;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * m1;
}

}  // namespace velmor
