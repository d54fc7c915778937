#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/material.h"
#include "platform/engine/scene_object.h"
#include "platform/lua/lua_test_fixture.h"
#include "presentation/tween_lua.h"
#include "presentation/tween_proxy_lua.h"
#include "presentation/tween_targets_lua.h"
#include "script/registrations_lua.h"

namespace velmor::test {

// A Lua state with the engine's base classes and the tween surface, an engine on the virtual clock
// at 30 frames per second (its first frame run), and objects to tween, known to the scripts as
// `hero`, `camera` and `material`. Log lines are kept in `logged`, not printed.
class TweenProxyFixture : public LuaFixture {
  protected:
    TweenProxyFixture() {
        RegisterObject(*env);
        RegisterTransform(*env);
        RegisterComponent(*env);
        RegisterSceneObject(*env);
        RegisterTweenTargets(*env);
        RegisterTween(*env);
        RegisterTweenProxy(*env);
        engine.RunFrame();
        env->Globals().Set("hero", hero.get());
        env->Globals().Set("camera", camera.get());
        env->Globals().Set("material", material.get());
        Log::SetSink([](LogType, std::string_view) {});
        logHandler = Log::AddMessageHandler([this](const std::string& text, const std::string&,
                                                   LogType) { logged.push_back(text); });
    }
    ~TweenProxyFixture() override {
        Log::RemoveMessageHandler(logHandler);
        Log::SetSink({});
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine.RunFrame();
    }
    LuaFunction Function(const std::string& code) {
        return env->DoString("return " + code, "test").at(0).As<LuaFunction>();
    }

    Engine engine;
    std::shared_ptr<SceneObject> hero = SceneObject::Create("hero");
    Transform& transform = hero->transform();
    std::shared_ptr<SceneObject> eye = SceneObject::Create("eye");
    std::shared_ptr<Camera> camera = eye->AddComponent<Camera>();
    std::shared_ptr<Material> material = std::make_shared<Material>();
    std::vector<std::string> logged;
    int logHandler = 0;
};

}  // namespace velmor::test
