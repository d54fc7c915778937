/*
 * Exposes the Directory functions to Lua under the same names, adding the default arguments that
 * the C++ declarations do not have.
 */
#include "platform/lua/lua_bindings.h"
#include "script/directory.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterDirectory(LuaEnv& env) {
    // Defaults fill the trailing parameters: GetFiles("maps") runs as GetFiles("maps", "*",
    // false), and Delete without a second argument refuses a folder with content. A change of
    // parameter order in Directory has to be matched here, as the defaults go by position.
    env.Class<Directory>("Directory")
        .Doc("Folder operations: listing in the readable folders, changes in the data folder only.")
        .StaticMethod("Exists", &Directory::Exists)
        .Doc("Whether a folder of that name is there.")
        .StaticMethod("CreateDirectory", &Directory::CreateDirectory)
        .Doc("Makes the folder and those above it; a folder already there is no error.")
        .StaticMethod("Delete", &Directory::Delete, Defaults(false))
        .Doc("Deletes the folder; one that is not empty only when recursive is true.")
        .StaticMethod("GetFiles", &Directory::GetFiles, Defaults(std::string("*"), false))
        .Doc("Sorted full paths of files matching the pattern (* and ?), below too if recursive.")
        .StaticMethod("GetDirectories", &Directory::GetDirectories,
                      Defaults(std::string("*"), false))
        .Doc("The sorted full paths of the folders matching the pattern, below too if recursive.");
}

}  // namespace velmor
