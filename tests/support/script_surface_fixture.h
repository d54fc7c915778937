#pragma once

#include "platform/lua/lua_env.h"
#include "platform/lua/lua_test_fixture.h"

namespace velmor::test {

// Installs everything that scripts reach, as the app does on each new Lua state, so that
// tests drive the registrations that ship.
void InstallScriptSurface(LuaEnv& env);

// A fresh Lua state per test carrying the whole script surface.
class ScriptSurfaceFixture : public LuaFixture {
  protected:
    ScriptSurfaceFixture() { InstallScriptSurface(*env); }
    // Host objects that hold script functions (a skeleton's handlers) keep their own
    // state open, as in a game, whose script instance closes it at the end.
    ~ScriptSurfaceFixture() override { env->Close(); }
};

}  // namespace velmor::test
