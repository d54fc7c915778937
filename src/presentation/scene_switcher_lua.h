#pragma once

namespace velmor {

class LuaEnv;

// SceneSwitcher for the scripts: SceneSwitcher.Instance with SetCallBacks and the ten
// starters. Their colour, vector and texture arguments are the engine's Color, Vector2
// and Texture classes, registered with the engine's value types.
void RegisterSceneSwitcher(LuaEnv& env);

}  // namespace velmor
