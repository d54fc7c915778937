#include "platform/lua/lua_bindings.h"
#include "script/path.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterPath(LuaEnv& env) {
    env.Class<Path>("Path")
        .Doc("Path texts with \"/\" between folders; only GetFullPath looks at the folders.")
        .StaticMethod("Combine", &Path::Combine)
        .Doc("The second path after the first with \"/\" between; an absolute second stands alone.")
        .StaticMethod("GetFileName", &Path::GetFileName)
        .Doc("The last segment of a path: \"c.txt\" of \"a/b/c.txt\".")
        .StaticMethod("GetFileNameWithoutExtension", &Path::GetFileNameWithoutExtension)
        .Doc("The last segment of a path without its extension: \"c\" of \"a/b/c.txt\".")
        .StaticMethod("GetExtension", &Path::GetExtension)
        .Doc("The extension with its dot (\".txt\"), or \"\" when there is none.")
        .StaticMethod("GetDirectoryName", &Path::GetDirectoryName)
        .Doc("All but the last segment (\"a/b\" of \"a/b/c.txt\"), or \"\" without a folder.")
        .StaticMethod("GetFullPath", &Path::GetFullPath)
        .Doc("The absolute path the file operations use for a name, checked as they check it.");
}

}  // namespace velmor
