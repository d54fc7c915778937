#include "platform/lua/lua_bindings.h"
#include "script/directory.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterDirectory(LuaEnv& env) {
    env.Class<Directory>("Directory")
        .StaticMethod("Exists", &Directory::Exists)
        .StaticMethod("CreateDirectory", &Directory::CreateDirectory)
        .StaticMethod("Delete", &Directory::Delete, Defaults(false))
        .StaticMethod("GetFiles", &Directory::GetFiles, Defaults(std::string("*"), false))
        .StaticMethod("GetDirectories", &Directory::GetDirectories,
                      Defaults(std::string("*"), false));
}

}  // namespace velmor
