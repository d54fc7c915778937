#pragma once

namespace velmor {

class LuaEnv;

// GameRandom for the scripts: every member static, UnSeed read-only.
void RegisterGameRandom(LuaEnv& env);

}  // namespace velmor
