/*
 * Presents the C++ type CaughtError to Lua as the class Exception, so that a script can build an
 * error, catch one with Try and inspect it.
 */
#include "platform/lua/caught_error.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterException(LuaEnv& env) {
    // Both fields are read-only to scripts. __tostring gives the message alone, so the traceback
    // has to be read from StackTrace.
    env.Class<CaughtError>("Exception")
        .Doc("An error kept as a value: its message and the traceback of where it was raised.")
        .Constructor([](const std::string& message) {
            return CaughtError{message, ""};
        })
        .Doc("An error of the message, to raise with error().")
        .ReadOnlyField("Message", &CaughtError::message)
        .Doc("The error's message.")
        .ReadOnlyField("StackTrace", &CaughtError::stackTrace)
        .Doc("The traceback of where the error was raised; \"\" until Try catches it.")
        .RawStaticMethod("Try", &CaughtError::Try)
        .Doc("Calls f(...) like pcall: true and its results, or false and the error as Exception.")
        .Operator("__tostring", [](const CaughtError& e) { return e.message; })
        .Doc("The error's message.");
}

}  // namespace velmor
