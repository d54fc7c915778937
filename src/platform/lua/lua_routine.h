#pragma once

#include "platform/engine/routine.h"
#include "platform/lua/lua_ref.h"

namespace velmor {

// A script's waiting routine: its body, a Lua function or a suspended coroutine, runs as an
// engine routine. Each time the body yields nothing it waits one frame; yielding a
// WaitSeconds (registered for scripts) waits that long in game time. An error in the body
// ends the routine and is thrown from the step it happened in (and logged by the component).
class LuaRoutine {
  public:
    // The coroutine of the body: the one given, or a new one running the function. Throws
    // LuaError for anything else, and for a coroutine that is running or has ended.
    static LuaRef ThreadOf(const LuaRef& body);
    // The routine of a coroutine made by ThreadOf.
    static Routine Run(LuaRef thread);

  private:
    struct Wait {
        bool done = false;
        double seconds = -1;  // below 0: one frame
    };
    static Wait Step(const LuaRef& thread);
};

}  // namespace velmor
