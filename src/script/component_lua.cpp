#include "platform/engine/component.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

// The transform lives inside the component's scene object, so a script's handle on it
// reads as destroyed with the object.
void RegisterComponent(LuaEnv& env) {
    env.Class<Component>("Component")
        .Base<Object>()
        .Property("transform",
                  [](Component& component) -> Transform& { return component.transform(); });
}

}  // namespace velmor
