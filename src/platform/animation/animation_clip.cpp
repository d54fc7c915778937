/*
 * Keeps a clip's curves and turns the seconds it has played into a time at which those curves can
 * be evaluated. SetCurve holds one curve for each pair of path and property, and LocalTime wraps
 * by a length that is read from the curves' last keys on each call.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace velmor {

void AnimationClip::SetCurve(const std::string& path, const std::string& property,
                             AnimationCurve curve) {
    auto known = AnimatedPropertyNamed(property);
    if (!known)
        throw std::invalid_argument("the clip " + name_ + " cannot animate \"" + property +
                                    "\": not a property that clips animate");
    SetCurve(path, *known, std::move(curve));
}

void AnimationClip::SetCurve(const std::string& path, AnimatedProperty property,
                             AnimationCurve curve) {
    for (ClipCurve& existing : curves_)
        if (existing.path == path && existing.property == property) {
            existing.curve = std::move(curve);
            return;
        }
    curves_.push_back({path, property, std::move(curve)});
}

float AnimationClip::length() const {
    float length = 0;
    for (const ClipCurve& c : curves_)
        length = std::max(length, c.curve.endTime());
    return length;
}

float AnimationClip::LocalTime(double playTime) const {
    const double span = length();
    // Catches a clip without length, for which fmod would give NaN, and a play time that is
    // negative or NaN.
    if (!(span > 0) || !(playTime > 0))
        return 0;
    switch (wrap) {
        case ClipWrap::Once:
            return static_cast<float>(std::min(playTime, span));
        case ClipWrap::Loop:
            return static_cast<float>(std::fmod(playTime, span));
        case ClipWrap::PingPong: {
            // With a span of 2 s, 3 s of playing gives cycle 3 and shows 4 - 3 = 1 s, on the way
            // back.
            double cycle = std::fmod(playTime, 2 * span);
            return static_cast<float>(cycle <= span ? cycle : 2 * span - cycle);
        }
    }
    return 0;
}

}  // namespace velmor
