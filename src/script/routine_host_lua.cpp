/*
 * Registers RoutineHost with Lua as a component that scripts can add to an object, with no members
 * of its own.
 */
#include "platform/engine/routine_host.h"

#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterRoutineHost(LuaEnv& env) {
    env.Class<RoutineHost>("RoutineHost")
        .Doc("A component that does nothing else: scripts run their waiting routines on it.")
        .Base<Component>()
        .AddableComponent();
}

}  // namespace velmor
