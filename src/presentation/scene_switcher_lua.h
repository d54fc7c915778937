#pragma once

namespace velmor {

class LuaEnv;

// SceneSwitcher for the scripts: SceneSwitcher.Instance with SetCallBacks and the ten
// starters; Component is registered before. The starters' colour, vector and texture
// arguments are the engine's Color, Vector2 and Texture classes.
void RegisterSceneSwitcher(LuaEnv& env);

}  // namespace velmor
