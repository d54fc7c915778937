#pragma once

namespace velmor {

class LuaEnv;

// VideoLoader for the scripts: a component they add, with LoadVideo.
void RegisterVideoLoader(LuaEnv& env);

}  // namespace velmor
