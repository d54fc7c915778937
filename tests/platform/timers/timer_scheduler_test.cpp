/*
 * Checks one-shot and repeating timers that advance only when the engine runs a frame. Time is
 * simulated, so a test counts frames instead of waiting: 0.1 s is 3 frames at the normal time
 * scale. The callbacks raise counters in the test, and the helpers run frames until a counter
 * moves or for a fixed number. Timers belong to the engine that is current when they are made and
 * end with it.
 */
#include "platform/timers/timer_scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"

namespace velmor {
namespace {

// The virtual clock at 30 frames per second: each frame is 1/30 s of game time.
class TimerSchedulerTest : public ::testing::Test {
  protected:
    // Runs after the members below are set up, so each test starts with one frame already behind
    // it.
    TimerSchedulerTest() { engine.RunFrame(); }

    // Runs frames until the count of calls changes; returns how many frames that took.
    int FramesUntilCalled(const int& calls, int limit = 200) {
        // The counter is passed by reference, so the callback's change during a frame is seen
        // here.
        int before = calls;
        for (int frame = 1; frame <= limit; ++frame) {
            engine.RunFrame();
            if (calls != before)
                return frame;
        }
        // The limit was reached without a call.
        return -1;
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine.RunFrame();
    }

    Engine engine;
    // Declared after the engine because Current() needs one to exist.
    TimerScheduler& timers = TimerScheduler::Current();
};

TEST_F(TimerSchedulerTest, OnceRunsAfterItsDelayInGameTime) {
    int calls = 0;
    auto timer = timers.Once(0.5, [&] { ++calls; });
    RunFrames(6);
    EXPECT_NEAR(timer->elapsed(), 0.2, 1e-9);
    EXPECT_NEAR(timer->remaining(), 0.3, 1e-9);
    // 0.5 s is 15 frames and 6 have passed, so the call comes 9 frames later.
    EXPECT_EQ(FramesUntilCalled(calls), 9);
    EXPECT_TRUE(timer->isDone());
    EXPECT_EQ(timer->remaining(), 0);
    RunFrames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timers.activeCount(), 0u);
    EXPECT_EQ(&TimerScheduler::Current(), &timers);
}

TEST_F(TimerSchedulerTest, RepeatRunsEveryIntervalUntilCancelled) {
    int calls = 0;
    // Declared before the callback is made, so that the callback can cancel its own timer through
    // the reference.
    std::shared_ptr<Timer> timer;
    timer = timers.Repeat(0.1, [&] {
        if (++calls == 4)
            timer->Cancel();
    });
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(FramesUntilCalled(calls), 3) << "firing " << i;
    RunFrames(30);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(timer->isCancelled());
}

TEST_F(TimerSchedulerTest, PausedTimersStandStill) {
    int oneCalls = 0, otherCalls = 0;
    auto one = timers.Once(0.2, [&] { ++oneCalls; });
    auto other = timers.Once(0.2, [&] { ++otherCalls; });
    RunFrames(3);
    one->Pause();
    RunFrames(30);
    EXPECT_EQ(oneCalls, 0);
    EXPECT_EQ(otherCalls, 1);
    EXPECT_NEAR(one->remaining(), 0.1, 1e-9);
    // ResumeAll also wakes the timer that was paused by itself. It had 0.1 s left, hence 3 more
    // frames.
    timers.PauseAll();
    timers.ResumeAll();
    EXPECT_EQ(FramesUntilCalled(oneCalls), 3);
}

TEST_F(TimerSchedulerTest, TheTimeScaleStretchesGameTime) {
    struct Case {
        double scale;
        // The delay divided by the scaled frame time, rounded up: at scale 2 a frame is 1/15 s,
        // and 0.5 s takes 7.5 frames, so 8. At scale 0 game time stands still.
        int frames;  // -1: never within the limit
    } cases[] = {{1, 15}, {0.5, 30}, {2, 8}, {0, -1}};
    for (const auto& c : cases) {
        engine.clock().set_timeScale(c.scale);
        int calls = 0;
        auto timer = timers.Once(0.5, [&] { ++calls; });
        EXPECT_EQ(FramesUntilCalled(calls, 100), c.frames) << "scale " << c.scale;
        // The callback refers to a counter local to this pass, and at scale 0 the timer is still
        // waiting, so it is ended before the counter goes away.
        timer->Cancel();
    }
}

TEST_F(TimerSchedulerTest, AnOwnerDestroyedOrACallbackThatThrowsEndsTheTimer) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogType type, std::string_view line) {
        if (type == LogType::Error)
            errors.emplace_back(line);
    });
    auto owner = SceneObject::Create("owner");
    int ownedCalls = 0, throwingCalls = 0, otherCalls = 0;
    // Tied to the owner, which is destroyed before the timer is due, so the callback must never
    // run.
    timers.Once(
        0.1, [&] { ++ownedCalls; }, *owner);
    auto throwing = timers.Repeat(0.1, [&] {
        ++throwingCalls;
        throw std::runtime_error("no page");
    });
    timers.Repeat(0.1, [&] { ++otherCalls; });
    SceneObject::Destroy(*owner);
    RunFrames(30);
    // Taken out before the checks because the sink refers to the local list of errors.
    Log::SetSink(nullptr);
    EXPECT_EQ(ownedCalls, 0);
    EXPECT_EQ(throwingCalls, 1);
    EXPECT_TRUE(throwing->isCancelled());
    // 30 frames make ten intervals of 3 frames; the timer that threw does not hold this one up.
    EXPECT_EQ(otherCalls, 10);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no page"), std::string::npos);
}

TEST(TimerScheduler, TimersEndWithTheirEngine) {
    auto held = std::make_shared<int>(0);
    {
        Engine first;
        TimerScheduler::Current().Once(0.1, [held] { ++*held; });
    }
    // The callback held a second reference. A count of 1 shows that it was released with the first
    // engine, not merely left unrun.
    EXPECT_EQ(held.use_count(), 1);
    Engine second;
    for (int i = 0; i < 30; ++i)
        second.RunFrame();
    EXPECT_EQ(*held, 0);
    EXPECT_EQ(TimerScheduler::Current().activeCount(), 0u);
}

}  // namespace
}  // namespace velmor
