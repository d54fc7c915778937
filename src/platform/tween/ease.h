#pragma once

namespace velmor {

// How a tween's progress (0 to 1 over its time) is shaped. "In" starts slowly,
// "Out" ends slowly, "InOut" does both; Back overshoots, Elastic springs,
// Bounce bounces off the end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress for time t in 0..1: exactly 0 at (and before) 0 and exactly 1
// at (and after) 1; Back and Elastic leave 0..1 on the way.
float EvaluateEase(Ease ease, float t);

}  // namespace velmor
