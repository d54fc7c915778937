#pragma once

namespace velmor {

class LuaEnv;

// The enumeration SDKSystem for the scripts, under its values' own names.
void RegisterSDKSystem(LuaEnv& env);

}  // namespace velmor
