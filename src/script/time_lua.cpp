#include "platform/engine/time.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterTime(LuaEnv& env) {
    env.Class<Time>("Time")
        .StaticProperty("time", [] { return Time::time(); })
        .StaticProperty("deltaTime", [] { return Time::deltaTime(); })
        .StaticProperty("realtimeSinceStartup", [] { return Time::realtimeSinceStartup(); })
        .StaticProperty("frameCount", [] { return Time::frameCount(); });
}

}  // namespace velmor
