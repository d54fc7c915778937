#include "platform/lua/caught_error.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterException(LuaEnv& env) {
    env.Class<CaughtError>("Exception")
        .Constructor([](const std::string& message) {
            return CaughtError{message, ""};
        })
        .ReadOnlyField("Message", &CaughtError::message)
        .ReadOnlyField("StackTrace", &CaughtError::stackTrace)
        .RawStaticMethod("Try", &CaughtError::Try)
        .Operator("__tostring", [](const CaughtError& e) { return e.message; });
}

}  // namespace velmor
