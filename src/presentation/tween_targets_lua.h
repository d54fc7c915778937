#pragma once

namespace velmor {

class LuaEnv;

// The engine classes that scripts hand to TweenProxy, and the value types of its
// arguments: vectors, quaternion, colour, rectangle, colour pair; objects, scene
// objects, components, transforms, cameras, lights, materials, audio sources,
// line and trail renderers, rigid bodies. A class that is registered already is
// left as it is, so a fuller registration of the engine may come first.
void RegisterTweenTargets(LuaEnv& env);

}  // namespace velmor
