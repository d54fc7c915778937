#pragma once

namespace velmor {

class LuaEnv;

// LogWriter for the scripts: a component they add and switch on with LogStart.
void RegisterLogWriter(LuaEnv& env);

}  // namespace velmor
