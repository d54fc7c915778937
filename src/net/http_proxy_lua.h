#pragma once

namespace velmor {

class LuaEnv;

// HttpProxy for the scripts: the one instance with Request and Put.
void RegisterHttpProxy(LuaEnv& env);

}  // namespace velmor
