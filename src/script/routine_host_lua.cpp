#include "platform/engine/routine_host.h"

#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterRoutineHost(LuaEnv& env) {
    env.Class<RoutineHost>("RoutineHost").Base<Component>().AddableComponent();
}

}  // namespace velmor
