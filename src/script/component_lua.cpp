#include "platform/engine/component.h"
#include "platform/lua/lua_bindings.h"
#include "platform/lua/lua_routine.h"
#include "script/registrations_lua.h"

namespace velmor {

// Every component runs waiting routines for scripts (RoutineHost is the one that does nothing
// else). StartRoutine takes a function or a suspended coroutine and answers the routine's
// number.
void RegisterComponent(LuaEnv& env) {
    env.Class<Component>("Component")
        .Base<Object>()
        .Method("StartRoutine",
                [](Component& c, const LuaRef& body) {
                    return c.StartRoutine(LuaRoutine::Run(LuaRoutine::ThreadOf(body)));
                })
        .Method("StopRoutine", &Component::StopRoutine)
        .Method("StopAllRoutines", &Component::StopAllRoutines);
}

}  // namespace velmor
