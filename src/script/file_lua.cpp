#include "platform/lua/lua_bindings.h"
#include "script/file.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterFile(LuaEnv& env) {
    env.Enum<FileAttributes>("FileAttributes")
        .Value("ReadOnly", FileAttributes::ReadOnly)
        .Value("Hidden", FileAttributes::Hidden)
        .Value("Directory", FileAttributes::Directory)
        .Value("Normal", FileAttributes::Normal);
    env.Class<File>("File")
        .StaticMethod("Exists", &File::Exists)
        .StaticMethod("ReadAllText", &File::ReadAllText)
        .StaticMethod("ReadAllBytes", &File::ReadAllBytes)
        .StaticMethod("WriteAllText", &File::WriteAllText)
        .StaticMethod("WriteAllBytes", &File::WriteAllBytes)
        .StaticMethod("Delete", &File::Delete)
        .StaticMethod("Copy", &File::Copy, Defaults(false))
        .StaticMethod("Move", &File::Move)
        .StaticMethod("GetAttributes", &File::GetAttributes);
}

}  // namespace velmor
