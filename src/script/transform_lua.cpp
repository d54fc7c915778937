#include "platform/engine/transform.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

// Reached through the `transform` of scene objects and components.
void RegisterTransform(LuaEnv& env) {
    env.Class<Transform>("Transform")
        .Property("position", &Transform::position, &Transform::set_position)
        .Property("rotation", &Transform::rotation, &Transform::set_rotation)
        .Property("eulerAngles", &Transform::eulerAngles)
        .Property("localEulerAngles", &Transform::localEulerAngles)
        .Field("localPosition", &Transform::localPosition)
        .Field("localRotation", &Transform::localRotation)
        .Field("localScale", &Transform::localScale);
}

}  // namespace velmor
