#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/tween/tween_manager.h"

namespace velmor::test {

// An engine on the virtual clock at 30 frames per second, its first frame run,
// and a scene object to tween. Log lines are kept in `logged`, not printed.
class TweenFixture : public ::testing::Test {
  protected:
    TweenFixture() {
        engine.RunFrame();
        Log::SetSink([](LogType, std::string_view) {});
        logHandler = Log::AddMessageHandler([this](const std::string& text, const std::string&,
                                                   LogType) { logged.push_back(text); });
    }
    ~TweenFixture() override {
        Log::RemoveMessageHandler(logHandler);
        Log::SetSink({});
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine.RunFrame();
    }
    // Seconds of game time as whole frames.
    static int Frames(double seconds) { return static_cast<int>(seconds * 30 + 0.5); }

    Engine engine;
    std::shared_ptr<SceneObject> hero = SceneObject::Create("hero");
    Transform& transform = hero->transform();
    TweenManager& tweens = TweenManager::Current();
    std::vector<std::string> logged;
    int logHandler = 0;
};

}  // namespace velmor::test
