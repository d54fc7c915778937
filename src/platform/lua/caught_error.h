#pragma once

#include <lua.hpp>

#include <string>

namespace velmor {

// An error as a value scripts can keep: its message and the Lua traceback of where it was
// raised. Scripts reach it as Exception: Exception.Try(f, ...) runs f like pcall and gives
// true and f's results, or false and the error as an Exception; Exception(message) makes one
// to raise with error(), and a host that meets it as an error reads its message.
struct CaughtError {
    std::string message;
    std::string stackTrace;

    // Exception.Try(f, ...).
    static int Try(lua_State* L);
};

}  // namespace velmor
