/*
 * Exposes the File functions and the FileAttributes bits to Lua. The functions are bound directly,
 * so the checks on names and the errors are those of File itself. The only thing added is the
 * default for Copy's last argument.
 */
#include "platform/lua/lua_bindings.h"
#include "script/file.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterFile(LuaEnv& env) {
    // GetAttributes returns a plain int that can hold several of these bits, such as 17 for a
    // read-only folder, so a script has to test single bits and not compare the whole number with
    // one value.
    env.Enum<FileAttributes>("FileAttributes")
        .Doc("What GetAttributes tells of a file or folder, as bits to test.")
        .Value("ReadOnly", FileAttributes::ReadOnly)
        .Doc("Its owner may not write it.")
        .Value("Hidden", FileAttributes::Hidden)
        .Doc("Its name starts with \".\".")
        .Value("Directory", FileAttributes::Directory)
        .Doc("It is a folder.")
        .Value("Normal", FileAttributes::Normal)
        .Doc("None of the others.");
    // Copy without a third argument refuses an existing target, as overwrite defaults to false.
    // Move takes no such argument: a script that wants to replace a file has to delete the target
    // first.
    env.Class<File>("File")
        .Doc("Whole-file operations: reads in the readable folders, writes in the data folder.")
        .StaticMethod("Exists", &File::Exists)
        .Doc("Whether a file (not a folder) of that name is there.")
        .StaticMethod("ReadAllText", &File::ReadAllText)
        .Doc("The file's text; a byte-order mark is dropped, ill-formed UTF-8 becomes U+FFFD.")
        .StaticMethod("ReadAllBytes", &File::ReadAllBytes)
        .Doc("The file's bytes, as a string.")
        .StaticMethod("WriteAllText", &File::WriteAllText)
        .Doc("Replaces the file whole with the text; its folder must exist.")
        .StaticMethod("WriteAllBytes", &File::WriteAllBytes)
        .Doc("Replaces the file whole with the bytes of the string; its folder must exist.")
        .StaticMethod("Delete", &File::Delete)
        .Doc("Deletes the file; one that is not there is no error, a folder is.")
        .StaticMethod("Copy", &File::Copy, Defaults(false))
        .Doc("Copies a file into the data folder, over an existing one only if overwrite is true.")
        .StaticMethod("Move", &File::Move)
        .Doc("Moves a file within the data folder, never over an existing file.")
        .StaticMethod("GetAttributes", &File::GetAttributes)
        .Doc("The FileAttributes bits of the file or folder.");
}

}  // namespace velmor
