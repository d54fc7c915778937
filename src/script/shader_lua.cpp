/*
 * Lets Lua look up a shader by name and read that name. Neither a constructor nor a setter is
 * bound, so scripts cannot build or rename one through this class.
 */
#include "platform/engine/shader.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterShader(LuaEnv& env) {
    env.Class<Shader>("Shader")
        .Doc("A shader program as source text, from the resources.")
        .Base<Object>()
        .StaticMethod("Find", &Shader::Find)
        .Doc("The shader \"Shaders/NAME.shader\" of the resources, or nil.")
        .Property("name", &Shader::name)
        .Doc("Its name: \"Glow\" for \"Shaders/Glow.shader\".");
}

}  // namespace velmor
