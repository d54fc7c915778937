/*
 * Gives a test's Lua state the app's own script registrations through RegisterScriptSurface.
 */
#include "support/script_surface_fixture.h"

#include "app/script_surface.h"

namespace velmor::test {

void InstallScriptSurface(LuaEnv& env) {
    RegisterScriptSurface(env);
}

}  // namespace velmor::test
