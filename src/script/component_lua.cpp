#include "platform/engine/component.h"
#include "platform/lua/lua_bindings.h"
#include "platform/lua/lua_routine.h"
#include "script/registrations_lua.h"

namespace velmor {

// The transform lives inside the component's scene object, so a script's handle on it
// reads as destroyed with the object. Every component runs waiting routines for scripts
// (RoutineHost is the one that does nothing else). StartRoutine takes a function or a
// suspended coroutine and answers the routine's number.
void RegisterComponent(LuaEnv& env) {
    env.Class<Component>("Component")
        .Base<Object>()
        .Property("transform",
                  [](Component& component) -> Transform& { return component.transform(); })
        .Method("StartRoutine",
                [](Component& c, const LuaRef& body) {
                    return c.StartRoutine(LuaRoutine::Run(LuaRoutine::ThreadOf(body)));
                })
        .Method("StopRoutine", &Component::StopRoutine)
        .Method("StopAllRoutines", &Component::StopAllRoutines);
}

}  // namespace velmor
