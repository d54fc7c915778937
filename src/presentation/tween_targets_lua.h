#pragma once

namespace velmor {

class LuaEnv;

// The engine classes that scripts hand to TweenProxy, and the value types of its
// arguments: vectors, quaternion, colour, rectangle, colour pair; cameras, lights,
// materials, audio sources, line and trail renderers, rigid bodies. Runs after the
// registrations of Object, Transform, Component and SceneObject (transforms come with
// those); a class of its own that is registered already is left as it is, so a fuller
// registration may come first.
void RegisterTweenTargets(LuaEnv& env);

}  // namespace velmor
