#pragma once

namespace velmor {

class LuaEnv;

// GameCamera for the scripts: its one instance and the measured view size.
void RegisterGameCamera(LuaEnv& env);

}  // namespace velmor
