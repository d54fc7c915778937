#pragma once

#include <memory>
#include <string>

#include "platform/lua/lua_env.h"
#include "script/lua_instance.h"
#include "script_fixture.h"

namespace velmor::test {

// A script test with a Lua state carrying the whole script surface, and the
// hand-over as the boot controller performs it.
class LuaTest : public ScriptTest {
  protected:
    LuaTest();
    ~LuaTest() override;

    // Hands over to a new LuaInstance on "LuaObject" running the script.
    std::shared_ptr<LuaInstance> StartInstance(const std::string& luaScript = "Main");
    // Writes Main.lua.txt and starts an instance running it.
    std::shared_ptr<LuaInstance> HandOver(const std::string& mainSource);
    // Runs a chunk in the global environment.
    void Run(const std::string& code);
    template <class T>
    T Eval(const std::string& expression) {
        return env->DoString("return " + expression, "test").at(0).As<T>();
    }
    // What the scripts appended to the global list "calls", joined by spaces.
    std::string Calls();

    std::shared_ptr<LuaEnv> env = LuaEnv::Create();
};

}  // namespace velmor::test
