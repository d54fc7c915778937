#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"

namespace velmor::test {

// A clip that moves localPosition.x from `from` to `to` over `length` seconds, in a line.
inline std::shared_ptr<AnimationClip> MoveX(const std::string& name, float from, float to,
                                            float length, ClipWrap wrap = ClipWrap::Once) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->wrap = wrap;
    clip->SetCurve("", AnimatedProperty::LocalPositionX,
                   AnimationCurve::Linear(0, from, length, to));
    return clip;
}

// An engine on the virtual clock at 10 frames a second (its first frame run, so each frame
// after it is 0.1 s) and a scene object to animate. Log lines are kept in `logged`.
struct AnimationRig {
    AnimationRig() {
        engine.clock().set_targetFrameRate(10);
        engine.RunFrame();
        Log::SetSink([](LogType, std::string_view) {});
        handler = Log::AddMessageHandler([this](const std::string& text, const std::string&,
                                                LogType) { logged.push_back(text); });
    }
    ~AnimationRig() {
        Log::RemoveMessageHandler(handler);
        Log::SetSink({});
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.RunFrame();
    }
    float x() const { return hero->transform().localPosition.x; }

    Engine engine;
    std::shared_ptr<SceneObject> hero = SceneObject::Create("hero");
    std::vector<std::string> logged;
    int handler = 0;
};

}  // namespace velmor::test
