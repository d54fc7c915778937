/*
 * Checks the easing curves as plain functions of a time from 0 to 1, without any engine or tween.
 * One test holds every listed curve to the same end points, one compares single points with values
 * worked out by hand, and one makes sure that the curves meant to overshoot really do.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmor {
namespace {

// Written out by hand, so a new ease is covered by the end point test only once it is added here.
constexpr Ease kAllEases[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,    Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,    Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint, Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
    Ease::OutCirc,    Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
    Ease::InElastic,  Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce};

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndIsContinuousNearTheEnds) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(EvaluateEase(ease, 0), 0);
        EXPECT_EQ(EvaluateEase(ease, 1), 1);
        // Times outside 0 to 1 are clamped, also for the curves that overshoot in between.
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1);
        // The bound is loose because some curves do not quite meet their ends: InExpo is 2^-10,
        // about 0.001, just after 0.
        EXPECT_NEAR(EvaluateEase(ease, 1e-6f), 0, 0.01);
        EXPECT_NEAR(EvaluateEase(ease, 1 - 1e-6f), 1, 0.01);
    }
}

// For example, InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375, and InBounce at 0.5 mirrors
// OutBounce, 1 - 0.765625 = 0.234375.
TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},      {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.29289f},     {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InOutCirc, 0.5f, 0.5f},      {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},    {Ease::OutElastic, 0.1f, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4);
    }
}

TEST(Ease, BackAndElasticLeaveTheRangeOnTheWay) {
    float lowest = 0, highest = 0;
    for (int i = 1; i < 100; ++i) {
        float t = i / 100.0f;
        lowest = std::min(lowest, EvaluateEase(Ease::InBack, t));
        highest = std::max(highest, EvaluateEase(Ease::OutBack, t));
    }
    EXPECT_NEAR(lowest, -0.1, 0.01);
    EXPECT_NEAR(highest, 1.1, 0.01);
    // InElastic mirrors OutElastic, which is 1.25 at 0.1, so at 0.9 it is about 1 - 1.25 = -0.25.
    EXPECT_LT(EvaluateEase(Ease::InElastic, 0.9f), 0);
}

}  // namespace
}  // namespace velmor
