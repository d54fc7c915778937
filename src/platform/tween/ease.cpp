/*
 * Maps linear progress to eased progress with closed formulas and no stored state. EvaluateEase
 * settles both ends first and then picks the curve, so the helpers only have to be right strictly
 * between 0 and 1. Out forms mirror In forms as 1 - f(1 - t), and InOut forms join two half-size
 * curves that meet at 0.5.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace velmor {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// How far Back overshoots (about 10 %), and the stronger overshoot of its in-out form.
constexpr float kBack = 1.70158f;
constexpr float kInOutBack = kBack * 1.525f;

// Multiplies n times, so n = 0 gives 1; the curves here use powers 2 to 5.
float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1 - Power(1 - t, n);
}
float InOutPower(float t, int n) {
    // The factor 2^(n-1) brings the first half to exactly 0.5 at the middle. For n = 3, t = 0.25
    // gives 4 * 0.015625 = 0.0625, and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
    return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(2 - 2 * t, n) / 2;
}

// Four parabolas of equal steepness, each touching 1 where it meets the next. The later ones are
// shifted to their own low points of 0.75, 0.9375 and 0.984375, so every bounce is shallower than
// the one before. At t = 0.5 the second applies and gives about 0.766.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d)
        return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

float Elastic(Ease ease, float t) {
    constexpr float period = 2 * kPi / 3;
    constexpr float inOutPeriod = 2 * kPi / 4.5f;
    switch (ease) {
        case Ease::InElastic:
            return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * period);
        case Ease::OutElastic:
            return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * period) + 1;
        // Serves InOutElastic; both halves give 0.5 at t = 0.5, so the curve has no jump there.
        default:
            return t < 0.5f
                       ? -std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * inOutPeriod) / 2
                       : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * inOutPeriod) / 2 +
                             1;
    }
}

float Back(Ease ease, float t) {
    switch (ease) {
        case Ease::InBack:
            // Dips below 0 before rising: t = 0.5 gives about -0.088, and OutBack mirrors that to
            // about 1.088.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        default: {
            float u = 2 * t;
            if (t < 0.5f)
                return u * u * ((kInOutBack + 1) * u - kInOutBack) / 2;
            // Moves u from 1..2 to -1..0, so the second half ends at u = 0 with the value 1.
            u -= 2;
            return (u * u * ((kInOutBack + 1) * u + kInOutBack) + 2) / 2;
        }
    }
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // The early returns give exact ends where the formulas do not: InExpo would yield 2^-10, about
    // 0.001, at 0. They also keep the square roots of the Circ curves from going negative.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::exp2(10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return Back(ease, t);
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return Elastic(ease, t);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs OutBounce over its full range at half height: t = 0.25 gives (1 -
            // OutBounce(0.5)) / 2, about 0.117.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the named eases, which is then treated as linear.
    return t;
}

}  // namespace velmor
