/*
 * Binds the engine's clock to Lua as static properties of a class named Time, so a script reads it
 * without making an object. Of these properties only timeScale is given a setter; the others are
 * registered with a getter alone.
 */
#include "platform/engine/time.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterTime(LuaEnv& env) {
    // A Doc call describes the entry registered just before it, so a new property belongs after an
    // existing Doc, not between a property and its text.
    env.Class<Time>("Time")
        .Doc("The engine's clock: game time, real time and frames.")
        .StaticProperty("time", &Time::time)
        .Doc("Game seconds since the start, scaled by timeScale.")
        .StaticProperty("deltaTime", &Time::deltaTime)
        .Doc("Game seconds of this frame.")
        .StaticProperty("unscaledDeltaTime", &Time::unscaledDeltaTime)
        .Doc("Real seconds of this frame, whatever the time scale.")
        .StaticProperty("fixedDeltaTime", &Time::fixedDeltaTime)
        .Doc("The fixed step in seconds (0.02).")
        .StaticProperty("realtimeSinceStartup", &Time::realtimeSinceStartup)
        .Doc("Real seconds since the start.")
        .StaticProperty("frameCount", &Time::frameCount)
        .Doc("Frames since the start.")
        .StaticProperty("timeScale", &Time::timeScale, &Time::set_timeScale)
        .Doc("How fast game time runs: 1 normal, 0 stopped; below 0 counts as 0.");
}

}  // namespace velmor
