#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

// Every engine object answers IsNull() through the bridge.
void RegisterObject(LuaEnv& env) {
    env.Class<Object>("Object")
        .Method("GetInstanceID", &Object::instanceId)
        .StaticMethod("Destroy", [](Object& target) { SceneObject::Destroy(target); });
}

}  // namespace velmor
