#include "platform/engine/component.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterComponent(LuaEnv& env) {
    env.Class<Component>("Component").Base<Object>();
}

}  // namespace velmor
