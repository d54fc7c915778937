#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"

namespace velmor {
namespace {

class Waiter : public Component {};

Routine WaitThenRecord(std::vector<int64_t>& frames, double seconds) {
    frames.push_back(Engine::Current().clock().frameCount());
    co_await WaitFrame{};
    frames.push_back(Engine::Current().clock().frameCount());
    co_await WaitSeconds{seconds};
    frames.push_back(Engine::Current().clock().frameCount());
}

TEST(Routine, WaitsOneFrameThenGameSecondsOnTheVirtualClock) {
    Engine engine;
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
    EXPECT_EQ(cut, (std::vector<int64_t>{3, 4}));
}

}  // namespace
}  // namespace velmor
