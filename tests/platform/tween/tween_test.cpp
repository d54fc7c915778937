/*
 * Covers the life of a tween from start to kill, with delays, loops, callbacks, pausing, time
 * scale and the ways several tweens share one transform. Most tests start a linear move along x,
 * run a counted number of frames at 30 a second and compare the position with a hand-worked
 * fraction of the way. A tween reads its start value when it first plays, not when it is created,
 * so tests may still move the object or set options in between. By default a tween is killed when
 * it completes; tests that want to use it again turn that off first.
 */
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/engine/time.h"
#include "platform/tween/transform_tweens.h"
#include "tween_fixture.h"

namespace velmor {
namespace {

using TweenTest = test::TweenFixture;

// A linear ease makes positions easy to work out: after half the time the object is half the way
// along. The setters return the tween by reference, so the shared pointer is kept apart and
// returned on its own.
std::shared_ptr<Tween> MoveXLinear(Transform& t, float end, float duration) {
    auto tween = TransformTweens::LocalMoveXTo(&t, end, duration, false);
    tween->SetEase(Ease::Linear);
    return tween;
}

TEST_F(TweenTest, MovesFromWhereThePropertyIsWhenItFirstPlaysToTheEndAndCompletesOnce) {
    int completions = 0;
    auto tween = TransformTweens::MoveTo(&transform, {3, 6, 0}, 1.0f, false);
    tween->OnComplete([&] { ++completions; });
    // Read when it first plays, in the frame after it was started.
    transform.localPosition = {1, 2, 0};
    RunFrames(15);
    // The default ease is OutQuad: three quarters of the way at half time.
    EXPECT_NEAR(transform.localPosition.x, 1 + 2 * 0.75, 1e-4);
    EXPECT_NEAR(transform.localPosition.y, 2 + 4 * 0.75, 1e-4);
    // Makes 29 of 30 frames, one short of the end, to show that completion does not come early.
    RunFrames(14);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tween->isPlaying());
    RunFrames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(transform.localPosition, (Vector3{3, 6, 0}));
    // A tween killed after its completion still reports that it completed, although it is no
    // longer active.
    EXPECT_TRUE(tween->isComplete());
    EXPECT_FALSE(tween->isActive());
    EXPECT_TRUE(tween->destroyed());
    // Another full second, to show that the callback is not called a second time.
    RunFrames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, WaitsItsDelayThenStartsFromWhereThePropertyIsThen) {
    auto tween = MoveXLinear(transform, 1, 0.6f);
    tween->SetDelay(0.2f);
    RunFrames(Frames(0.1));
    // Moved after 3 of the 6 frames of delay; the tween must take this -1 as its start and not the
    // 0 it was created at.
    transform.localPosition.x = -1;
    RunFrames(Frames(0.1));
    EXPECT_EQ(transform.localPosition.x, -1);
    RunFrames(Frames(0.3));
    // Nine of 18 frames are played, so x is halfway from -1 to 1, which is 0.
    EXPECT_NEAR(transform.localPosition.x, -1 + 2 * 0.5, 1e-4);
    RunFrames(Frames(0.3));
    EXPECT_TRUE(tween->isComplete());
    EXPECT_EQ(transform.localPosition.x, 1);
}

TEST_F(TweenTest, LoopsRestartYoyoOrGoOnByTheSameChange) {
    struct Case {
        LoopType type;
        float atMiddleOfSecondLoop;
        float atEnd;
    };
    // One loop takes 18 frames, so the middle of the second is at frame 27 and the end at 36.
    // Restart runs 0 to 1 again, Yoyo goes back from 1 to 0, and Incremental goes on from 1 to 2.
    const Case cases[] = {
        {LoopType::Restart, 0.5f, 1},
        {LoopType::Yoyo, 0.5f, 0},
        {LoopType::Incremental, 1.5f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The case before leaves x at its own end value, and the next tween would start from
        // there.
        transform.localPosition = {};
        int steps = 0, completions = 0;
        auto tween = MoveXLinear(transform, 1, 0.6f);
        tween->SetLoops(2, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completions;
        });
        RunFrames(Frames(0.6));
        EXPECT_EQ(steps, 1);
        RunFrames(Frames(0.3));
        EXPECT_NEAR(transform.localPosition.x, c.atMiddleOfSecondLoop, 1e-4);
        RunFrames(Frames(0.3));
        // The end of the last loop is reported as the completion and not as one more step, so two
        // loops give one step.
        EXPECT_EQ(steps, 1);
        EXPECT_EQ(completions, 1);
        EXPECT_NEAR(transform.localPosition.x, c.atEnd, 1e-5);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilCompletedOrKilled) {
    int completions = 0, kills = 0;
    auto tween = MoveXLinear(transform, 1, 0.1f);
    tween->SetLoops(-1).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    RunFrames(300);
    EXPECT_EQ(completions, 0);
    // A loop takes 3 frames, so 300 frames hold 100 loops; one less is allowed because the frame
    // times are added up in floating point.
    EXPECT_GE(tween->completedLoops(), 99);
    EXPECT_TRUE(tween->isPlaying());
    // An endless tween has no last loop, so Complete goes to the end value of a loop and then
    // kills it.
    tween->Complete();
    EXPECT_EQ(transform.localPosition.x, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, KillStopsWhereItStandsWithoutCompletingAndDropsItsCallbacks) {
    // The callback holds a copy of this pointer, so the use count shows whether the tween still
    // stores the callback.
    auto held = std::make_shared<int>(0);
    int kills = 0;
    auto tween = MoveXLinear(transform, 1, 1);
    tween->OnComplete([held] { ++*held; }).OnKill([&] { ++kills; });
    RunFrames(15);
    tween->Kill();
    // Back to one owner: Kill has released the completion callback without calling it.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(kills, 1);
    float stopped = transform.localPosition.x;
    EXPECT_NEAR(stopped, 0.5, 1e-4);
    RunFrames(30);
    EXPECT_EQ(transform.localPosition.x, stopped);
    EXPECT_EQ(*held, 0);
    // From here on the tween is dead: a second Kill is not reported again, Restart does nothing,
    // and a callback added now is not kept.
    tween->Kill();
    tween->Restart();
    tween->OnComplete([held] { ++*held; });
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, KillWithCompleteAndCompleteJumpToTheEndOnce) {
    int completions = 0;
    auto killed = MoveXLinear(transform, 2, 1);
    killed->OnComplete([&] { ++completions; });
    // Killed with completion before any frame has run, so the jump to 2 and the callback both
    // happen inside this call.
    killed->Kill(true);
    EXPECT_EQ(transform.localPosition.x, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(killed->isActive());

    // Completed before it ever played: it still starts from the current value.
    auto kept = MoveXLinear(transform, 5, 1);
    // Without auto-kill the tween stays active after completing, which is what makes the later
    // Restart possible.
    kept->SetAutoKill(false).OnComplete([&] { ++completions; });
    kept->Complete();
    // The second call finds it already complete and must not report it again, so the count is 1
    // from the first tween and 1 from this one.
    kept->Complete();
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(kept->isActive());
    EXPECT_FALSE(kept->isPlaying());
    kept->Restart();
    // Restart returns to the start value that was read when Complete was called, which is the 2
    // left by the first tween.
    EXPECT_EQ(transform.localPosition.x, 2);
    RunFrames(Frames(1));
    EXPECT_EQ(transform.localPosition.x, 5);
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(kept->isActive());
}

TEST_F(TweenTest, RestartFromTheCompletionCallbackPlaysItAgain) {
    int completions = 0;
    std::shared_ptr<Tween> tween = MoveXLinear(transform, 1, 0.2f);
    tween->OnComplete([&] {
        // Restarts only after the first completion; without the count the tween would play
        // forever.
        if (++completions == 1)
            tween->Restart();
    });
    RunFrames(Frames(0.2));
    EXPECT_EQ(completions, 1);
    // The restart inside the callback has to win over the automatic kill that normally follows a
    // completion.
    EXPECT_TRUE(tween->isPlaying());
    EXPECT_EQ(transform.localPosition.x, 0);
    RunFrames(Frames(0.2));
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(tween->isActive());
}

TEST_F(TweenTest, RewindGoesBackToTheStartPaused) {
    auto tween = MoveXLinear(transform, 1, 1);
    // Without this the tween would be killed at its end; here it only has to survive being rewound
    // and played on.
    tween->SetAutoKill(false);
    RunFrames(15);
    tween->Rewind();
    EXPECT_EQ(transform.localPosition.x, 0);
    RunFrames(10);
    EXPECT_EQ(transform.localPosition.x, 0);
    // Rewind left it paused at the start, so 15 frames from here bring it to the middle.
    tween->Play();
    RunFrames(15);
    EXPECT_NEAR(transform.localPosition.x, 0.5, 1e-4);
}

TEST_F(TweenTest, PauseAndTimeScaleHoldItUnlessItIgnoresTheTimeScale) {
    auto scaled = MoveXLinear(transform, 1, 1);
    auto other = SceneObject::Create("other");
    auto unscaled = MoveXLinear(other->transform(), 1, 1);
    unscaled->SetIgnoreTimeScale(true);
    // At time scale 0 only the tween that ignores the scale moves on.
    Time::set_timeScale(0);
    RunFrames(15);
    EXPECT_EQ(transform.localPosition.x, 0);
    EXPECT_NEAR(other->transform().localPosition.x, 0.5, 1e-4);
    // Now the roles change: the scaled tween plays its first 15 frames while the other is held at
    // the middle by its pause.
    Time::set_timeScale(1);
    unscaled->Pause();
    RunFrames(15);
    EXPECT_NEAR(transform.localPosition.x, 0.5, 1e-4);
    EXPECT_NEAR(other->transform().localPosition.x, 0.5, 1e-4);
    tweens.PauseAll();
    RunFrames(5);
    EXPECT_NEAR(transform.localPosition.x, 0.5, 1e-4);
    tweens.PlayAll();
    // The last 15 of the scaled tween's 30 frames; the frames under PauseAll did not count.
    RunFrames(15);
    EXPECT_TRUE(scaled->isComplete());
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedIsKilledWithoutCompleting) {
    int completions = 0, kills = 0;
    auto tween = MoveXLinear(transform, 1, 1);
    tween->OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    RunFrames(5);
    SceneObject::Destroy(*hero);
    // More than the 25 frames the tween had left, so without the kill it would have completed by
    // now.
    RunFrames(40);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tween->isActive());
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, AMissingTargetIsLoggedAndGivesAKilledTween) {
    auto tween = TransformTweens::MoveTo(nullptr, {1, 1, 1}, 1, false);
    // Callers always get a tween object, never null, so they can go on setting options on it; it
    // is simply dead from the start.
    ASSERT_TRUE(tween);
    EXPECT_FALSE(tween->isActive());
    // Must neither fail nor touch a target, and must not add a second line to the log.
    tween->Complete();
    EXPECT_EQ(tweens.activeCount(), 0u);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "A tween was started on a missing or destroyed target; it does nothing");
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheTweenStillEnds) {
    auto tween = MoveXLinear(transform, 1, 0.1f);
    tween->OnComplete([] { throw std::runtime_error("boom"); });
    // A second tween on the same transform, twice as long, to show that the exception does not
    // stop the other tweens; after 3 of its 6 frames it still plays.
    auto next = MoveXLinear(hero->transform(), 1, 0.2f);
    RunFrames(Frames(0.1));
    EXPECT_FALSE(tween->isActive());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "A tween callback failed: boom");
    EXPECT_TRUE(next->isPlaying());
}

TEST_F(TweenTest, KillTweensOfAndKillAll) {
    auto other = SceneObject::Create("other");
    auto mine = MoveXLinear(transform, 1, 1);
    auto theirs = MoveXLinear(other->transform(), 1, 1);
    // Tweens are found by scene object although they were started on its transform; true brings
    // them to their end value first.
    tweens.KillTweensOf(*hero, true);
    EXPECT_EQ(transform.localPosition.x, 1);
    EXPECT_FALSE(mine->isActive());
    EXPECT_TRUE(theirs->isActive());
    // Without completion the other object stays where it is, at 0, since no frame has run.
    tweens.KillAll();
    EXPECT_FALSE(theirs->isActive());
    EXPECT_EQ(other->transform().localPosition.x, 0);
}

TEST_F(TweenTest, NoDurationCompletesOnItsFirstFrameAndTinyEndlessLoopsDoNotStallIt) {
    // Zero, negative, not a number and shorter than any frame all have to finish in the first
    // frame.
    const float durations[] = {0, -1, std::nanf(""), 1e-9f};
    for (float duration : durations) {
        SCOPED_TRACE(duration);
        int completions = 0;
        auto tween = TransformTweens::ScaleTo(&transform, 2.0f, duration);
        tween->OnComplete([&] { ++completions; });
        RunFrames(1);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(transform.localScale, (Vector3{2, 2, 2}));
        // Put back so that the next case has something to change; otherwise the scale would
        // already be 2 and its check would prove nothing.
        transform.localScale = {1, 1, 1};
    }
    // Next to no length: one loop a frame; short: at most 100 a frame.
    auto tiny = MoveXLinear(transform, 1, 1e-7f);
    tiny->SetLoops(-1);
    auto other = SceneObject::Create("other");
    // A frame of 1/30 s would hold over 3000 loops of this length, so the limit of 100 a frame
    // applies and two frames give 200.
    auto tight = MoveXLinear(other->transform(), 1, 1e-5f);
    tight->SetLoops(-1);
    RunFrames(2);
    EXPECT_EQ(tiny->completedLoops(), 2);
    EXPECT_EQ(tight->completedLoops(), 200);
}

// The position is checked after every frame and not only at the end, because in-between values are
// the ones that need rounding.
TEST_F(TweenTest, SnappingKeepsPositionsOnWholeNumbers) {
    auto tween = TransformTweens::MoveTo(&transform, {7, -3, 0}, 1, true);
    for (int frame = 0; frame < Frames(1); ++frame) {
        engine.RunFrame();
        Vector3 p = transform.position();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
    EXPECT_EQ(transform.position(), (Vector3{7, -3, 0}));
}

TEST_F(TweenTest, BlendableTweensOfOnePropertyAddUpAndKeepOtherChanges) {
    transform.localPosition = {1, 1, 0};
    TransformTweens::BlendableMoveBy(&transform, {2, 0, 0}, 1, false);
    // Starts later and ends earlier than the first, at 0.75 s, so the two overlap for only part of
    // the way and still have to add up.
    TransformTweens::BlendableMoveBy(&transform, {0, 3, 0}, 0.5f, false)->SetDelay(0.25f);
    RunFrames(10);
    // Each blendable tween adds only its own change since the last frame, so a value written by
    // other code survives.
    transform.localPosition.z = 5;  // a change from elsewhere
    RunFrames(Frames(1) - 10);
    // 1 + 2 = 3 on x and 1 + 3 = 4 on y: both changes start from the position the object had.
    EXPECT_NEAR(transform.localPosition.x, 3, 1e-5);
    EXPECT_NEAR(transform.localPosition.y, 4, 1e-5);
    EXPECT_EQ(transform.localPosition.z, 5);
}

// The two run at the same time with different lengths and modes; both turn about z, so the angles
// simply add to 30 + 45 = 75.
TEST_F(TweenTest, BlendableRotationsAddUp) {
    TransformTweens::BlendableLocalRotateBy(&transform, {0, 0, 30}, 0.5f, RotateMode::ShortestPath);
    TransformTweens::BlendableLocalRotateBy(&transform, {0, 0, 45}, 1, RotateMode::AddLocalAxes);
    RunFrames(Frames(1));
    EXPECT_NEAR(transform.localEulerAngles().z, 75, 1e-3);
}

// Parented so that world and local rotations differ.
TEST_F(TweenTest, RotationModes) {
    auto parent = SceneObject::Create("parent");
    hero->SetParent(parent.get());
    parent->transform().localRotation = Quaternion::Euler({0, 0, 10});
    // A turn of 90 degrees about y moves the other axes, so adding about the outer axes and about
    // the object's own gives different results.
    Quaternion start = Quaternion::Euler({0, 90, 0});
    struct Case {
        RotateMode mode;
        Vector3 angles;
        Quaternion expected;
    };
    const Case cases[] = {
        {RotateMode::ShortestPath, {0, 0, 270}, Quaternion::Euler({0, 0, 270})},
        {RotateMode::FullTurns, {0, 0, 720}, Quaternion::Euler({0, 0, 720})},
        {RotateMode::AddWorldAxes, {30, 0, 0}, Quaternion::Euler({30, 0, 0}) * start},
        {RotateMode::AddLocalAxes, {30, 0, 0}, start * Quaternion::Euler({30, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Every case starts from the same rotation, since the adding modes depend on it.
        transform.localRotation = start;
        TransformTweens::LocalRotateTo(&transform, c.angles, 1, c.mode);
        RunFrames(Frames(1));
        Quaternion q = transform.localRotation;
        // A quaternion and its negative are the same rotation, so the test is that the size of the
        // dot product is 1, whatever its sign.
        float dot =
            q.x * c.expected.x + q.y * c.expected.y + q.z * c.expected.z + q.w * c.expected.w;
        EXPECT_NEAR(std::fabs(dot), 1, 1e-4);
    }
}

TEST_F(TweenTest, ShortestPathAndFullTurnsTakeDifferentWays) {
    // From 0 to 270 degrees: the short way is back through 315; full turns go through 135.
    auto other = SceneObject::Create("other");
    TransformTweens::LocalRotateTo(&transform, {0, 0, 270}, 1, RotateMode::ShortestPath)
        ->SetEase(Ease::Linear);
    TransformTweens::LocalRotateTo(&other->transform(), {0, 0, 270}, 1, RotateMode::FullTurns)
        ->SetEase(Ease::Linear);
    RunFrames(15);
    // The short way runs from 0 to -90, so its middle is -45, which is read back as 315.
    EXPECT_NEAR(transform.localEulerAngles().z, 315, 1e-2);
    EXPECT_NEAR(other->transform().localEulerAngles().z, 135, 1e-2);
}

TEST_F(TweenTest, WorldMovesOfAChildAndTheAxesOfOneTweenLeaveTheOthers) {
    auto parent = SceneObject::Create("parent");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localScale = {2, 2, 2};
    hero->SetParent(parent.get());
    // Ends after 15 frames while the y tween runs for 30, so the later frames show that moving y
    // does not write x back.
    TransformTweens::MoveXTo(&transform, 14, 0.5f, false);
    TransformTweens::MoveYTo(&transform, 4, 1, false);
    RunFrames(Frames(1));
    EXPECT_EQ(transform.position(), (Vector3{14, 4, 0}));
    // The parent's offset and scale are taken out: (14 - 10) / 2 = 2 on x and 4 / 2 = 2 on y.
    EXPECT_EQ(transform.localPosition, (Vector3{2, 2, 0}));
}

}  // namespace
}  // namespace velmor
