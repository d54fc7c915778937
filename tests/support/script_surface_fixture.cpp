#include "support/script_surface_fixture.h"

#include "script/script_surface.h"

namespace velmor::test {

void InstallScriptSurface(LuaEnv& env) {
    RegisterScriptSurface(env);
}

}  // namespace velmor::test
