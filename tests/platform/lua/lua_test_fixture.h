#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/lua/lua_bindings.h"

namespace velmor::test {

// A fresh Lua state per test, with helpers to run script text.
class LuaFixture : public ::testing::Test {
  protected:
    std::shared_ptr<LuaEnv> env = LuaEnv::Create();
    // The height of the main thread's stack between calls; every call puts it back.
    const int restingHeight = lua_gettop(env->state());

    void Run(const std::string& code) { env->DoString(code, "test"); }
    template <class T>
    T Eval(const std::string& expression) {
        return env->DoString("return " + expression, "test").at(0).As<T>();
    }
    // The message of the error that the statement raises inside the script ("" if none).
    std::string ErrorOf(const std::string& statement) {
        return Eval<std::string>("select(2, pcall(function() " + statement + " end)) or ''");
    }
};

}  // namespace velmor::test
