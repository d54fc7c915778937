/*
 * Runs coroutines as routines owned by a component and checks in which frame each step happens.
 * StartRoutine runs the body at once up to its first co_await, and later steps run inside
 * RunFrame. A routine ends by finishing, by being stopped through its number or together with the
 * others, or when its component is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"

namespace velmor {
namespace {

class Waiter : public Component {};

// The coroutine keeps a reference and no copy, so the vector has to live for as long as the
// routine can be resumed.
Routine WaitThenRecord(std::vector<int64_t>& frames, double seconds) {
    frames.push_back(Engine::Current().clock().frameCount());
    co_await WaitFrame{};
    frames.push_back(Engine::Current().clock().frameCount());
    co_await WaitSeconds{seconds};
    frames.push_back(Engine::Current().clock().frameCount());
}

TEST(Routine, WaitsOneFrameThenGameSecondsOnTheVirtualClock) {
    Engine engine;
    // Ten frames a second make each frame 0.1 s of game time, whatever the real time is.
    engine.clock().set_targetFrameRate(10);
    auto waiter = SceneObject::Create("w")->AddComponent<Waiter>();
    std::vector<int64_t> frames;
    engine.RunFrame();  // frame 1, time 0
    waiter->StartRoutine(WaitThenRecord(frames, 0.5));
    for (int i = 0; i < 10; ++i)
        engine.RunFrame();
    // Started in frame 1, resumed in frame 2 (time 0.1), then 0.5 s later: frame 7 (time 0.6).
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 7}));
}

TEST(Routine, ZeroSecondsStillWaitsAFrameAndRoutinesEndWithTheirComponent) {
    Engine engine;
    auto object = SceneObject::Create("w");
    auto waiter = object->AddComponent<Waiter>();
    std::vector<int64_t> frames;
    engine.RunFrame();
    waiter->StartRoutine(WaitThenRecord(frames, 0));
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 3}));

    std::vector<int64_t> cut;
    waiter->StartRoutine(WaitThenRecord(cut, 0));
    SceneObject::Destroy(*object);
    engine.RunFrame();  // still alive during the frame of Destroy
    engine.RunFrame();
    // Started in frame 3 and resumed in frame 4. The third entry would come in frame 5, but the
    // component is gone by then.
    EXPECT_EQ(cut, (std::vector<int64_t>{3, 4}));
}

// Counts once on starting and once in each frame after that. It has no end of its own, so count
// must stay valid until the routine is stopped.
Routine CountFrames(int& count) {
    for (;;) {
        ++count;
        co_await WaitFrame{};
    }
}

// A routine that stops a routine (itself, another or all) at its second step.
Routine StopAtSecondStep(Component& owner, std::function<void(Component&)> stop, bool& after) {
    co_await WaitFrame{};
    stop(owner);
    co_await WaitFrame{};
    after = true;
}

TEST(Routine, StopsOneByItsNumberAlsoFromInsideARoutine) {
    Engine engine;
    auto waiter = SceneObject::Create("w")->AddComponent<Waiter>();
    int first = 0, second = 0;
    int64_t a = waiter->StartRoutine(CountFrames(first));
    int64_t b = waiter->StartRoutine(CountFrames(second));
    EXPECT_NE(a, b);
    engine.RunFrame();
    waiter->StopRoutine(a);
    // Stopping a routine twice, or a number that was never given out, does nothing.
    waiter->StopRoutine(a);
    waiter->StopRoutine(12345);
    engine.RunFrame();
    // One step on starting and one in the first frame make 2. The other counter also runs in the
    // second frame and reaches 3.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 3);

    struct Case {
        const char* name;
        bool endsItself;
        bool stopsCounter;  // whether the counter beside it ends
        std::function<void(Component&, int64_t self, int64_t counter)> stop;
    };
    const Case cases[] = {
        {"itself", true, false, [](Component& c, int64_t self, int64_t) { c.StopRoutine(self); }},
        {"the one beside", false, true,
         [](Component& c, int64_t, int64_t other) { c.StopRoutine(other); }},
        {"all", true, true, [](Component& c, int64_t, int64_t) { c.StopAllRoutines(); }},
    };
    for (const auto& c : cases) {
        // Clears the counters still running from before. Those of an earlier round refer to that
        // round's counted, which no longer exists, so this must come before the next frame.
        waiter->StopAllRoutines();
        int counted = 0;
        bool after = false;
        int64_t counter = waiter->StartRoutine(CountFrames(counted));
        // StartRoutine returns the number only after the first step has run, so the lambda
        // captures self by reference and reads it in the second step, when it is set.
        int64_t self = 0;
        self = waiter->StartRoutine(StopAtSecondStep(
            *waiter, [&](Component& owner) { c.stop(owner, self, counter); }, after));
        for (int i = 0; i < 4; ++i)
            engine.RunFrame();
        EXPECT_EQ(after, !c.endsItself) << c.name;
        // Left alone, the counter reaches 5 in four frames; stopped in the first frame, it gets to
        // 2 at most.
        EXPECT_EQ(counted < 4, c.stopsCounter) << c.name << ": " << counted;
    }
}

}  // namespace
}  // namespace velmor
