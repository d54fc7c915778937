#include "platform/engine/shader.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterShader(LuaEnv& env) {
    env.Class<Shader>("Shader")
        .Base<Object>()
        .StaticMethod("Find", &Shader::Find)
        .Property("name", &Shader::name);
}

}  // namespace velmor
