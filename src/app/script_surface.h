#pragma once

namespace velmor {

class LuaEnv;

// Registers every host class that scripts reach; the app runs it on each new Lua state.
void RegisterScriptSurface(LuaEnv& env);

}  // namespace velmor
