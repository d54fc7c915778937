#include <cmath>

#include "platform/engine/routine.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

// A routine yields WaitSeconds(s) to wait s seconds of game time; below 0 and NaN count as 0.
void RegisterWaitSeconds(LuaEnv& env) {
    env.Class<WaitSeconds>("WaitSeconds")
        .Constructor([](double seconds) {
            return WaitSeconds{std::isnan(seconds) || seconds < 0 ? 0 : seconds};
        })
        .ReadOnlyField("seconds", &WaitSeconds::seconds);
}

}  // namespace velmor
