#include <cmath>

#include "platform/engine/routine.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

// A routine yields WaitSeconds(s) to wait s seconds of game time; below 0 and NaN count as 0.
void RegisterWaitSeconds(LuaEnv& env) {
    env.Class<WaitSeconds>("WaitSeconds")
        .Doc("What a routine yields to wait a number of seconds of game time.")
        .Constructor([](double seconds) {
            return WaitSeconds{std::isnan(seconds) || seconds < 0 ? 0 : seconds};
        })
        .Doc("A wait of that many seconds; below 0, or not a number, counts as 0.")
        .ReadOnlyField("seconds", &WaitSeconds::seconds)
        .Doc("How many seconds of game time the routine waits.");
}

}  // namespace velmor
