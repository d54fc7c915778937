#include "platform/lua/lua_bindings.h"
#include "script/path.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterPath(LuaEnv& env) {
    env.Class<Path>("Path")
        .StaticMethod("Combine", &Path::Combine)
        .StaticMethod("GetFileName", &Path::GetFileName)
        .StaticMethod("GetFileNameWithoutExtension", &Path::GetFileNameWithoutExtension)
        .StaticMethod("GetExtension", &Path::GetExtension)
        .StaticMethod("GetDirectoryName", &Path::GetDirectoryName)
        .StaticMethod("GetFullPath", &Path::GetFullPath);
}

}  // namespace velmor
