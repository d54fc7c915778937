#pragma once

namespace velmor {

class LuaEnv;

// The tweening library's tween handle for the scripts (ease, delay, loops,
// callbacks, play, pause, restart, rewind, complete, kill), its sequences, its settings
// (TweenSettings: defaults, time scale, kill, pause and play all) and its enumerations
// Ease, LoopType and RotateMode.
void RegisterTween(LuaEnv& env);

}  // namespace velmor
