#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/lua/lua_test_fixture.h"
#include "support/poll.h"

namespace velmor::test {

// A Lua state on an engine of its own, with the engine classes that the script surface
// registers before the networking classes (only what these tests use of them).
class NetLuaFixture : public LuaFixture {
  protected:
    NetLuaFixture() {
        env->Class<Object>("Object");
        env->Class<Component>("Component").Base<Object>();
        env->Class<SceneObject>("SceneObject")
            .Base<Object>()
            .StaticMethod("Create",
                          [](const std::string& name) { return SceneObject::Create(name); })
            .Method("AddComponent", [](SceneObject& object, const ClassInfo& cls) {
                if (!cls.componentFactory)
                    throw LuaError(cls.name + " is not a component");
                return cls.componentFactory(object);
            });
    }

    // Runs frames until the script expression holds.
    void RunUntil(const std::string& condition) {
        ASSERT_TRUE(PollUntil([&] { return Eval<bool>(condition); }, [&] { engine.RunFrame(); }))
            << condition;
    }

    Engine engine;
};

}  // namespace velmor::test
