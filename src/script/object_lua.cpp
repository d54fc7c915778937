#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

// Every engine object answers IsNull() through the bridge.
void RegisterObject(LuaEnv& env) {
    env.Class<Object>("Object")
        .Doc("The base of every engine object: an identity, and IsNull() once destroyed.")
        .Method("GetInstanceID", &Object::instanceId)
        .Doc("A number unique to the object for the life of the process.")
        .StaticMethod("Destroy", [](Object& target) { SceneObject::Destroy(target); })
        .Doc("Destroys a scene object, with its children, or a component at the end of the frame.");
}

}  // namespace velmor
