/*
 * Runs a script function under lua_pcall and hands its failure back as a value. Try puts WrapError
 * below the function as message handler, so the error is wrapped while the raiser's stack still
 * exists; after a successful call the handler's slot is reused for the leading true.
 */
#include "platform/lua/caught_error.h"

#include "platform/lua/lua_callable.h"
#include "platform/lua/lua_env.h"

namespace velmor {

namespace {

// Runs where the error was raised, so the traceback shows the raiser: wraps the error value
// in a CaughtError, or completes one that a script raised.
int WrapError(lua_State* L) {
    return lua_detail::Protect(L, [L] {
        const ClassInfo* cls = LuaValue<CaughtError>::Class(L);
        lua_detail::HostBox* box = lua_detail::ToBox(L, 1);
        auto* raised = box ? static_cast<CaughtError*>(lua_detail::CastBox(*box, cls)) : nullptr;
        // Level 1 skips this handler, so the trace starts at the function that raised.
        luaL_traceback(L, L, nullptr, 1);
        std::string traceback = lua_tostring(L, -1);
        lua_pop(L, 1);
        if (raised) {
            // An error raised again keeps its first traceback, and the same object is returned, so
            // scripts can compare it.
            if (raised->stackTrace.empty())
                raised->stackTrace = traceback;
            lua_settop(L, 1);
            return 1;
        }
        std::string message;
        if (const char* text = lua_tostring(L, 1))
            message = text;
        else if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING)
            message = lua_tostring(L, -1);
        else
            message = std::string("(error object is a ") + luaL_typename(L, 1) + " value)";
        LuaValue<CaughtError>::Push(L, CaughtError{message, traceback});
        return 1;
    });
}

}  // namespace

int CaughtError::Try(lua_State* L) {
    if (lua_type(L, 1) != LUA_TFUNCTION) {
        // Checked before lua_pcall, so a wrong argument raises in the caller instead of coming
        // back as false.
        if (luaL_getmetafield(L, 1, "__call") == LUA_TNIL)
            return luaL_error(L, "bad argument #1 to 'Exception.Try' (function expected, got %s)",
                              luaL_typename(L, 1));
        lua_pop(L, 1);
    }
    int arguments = lua_gettop(L) - 1;
    lua_pushcfunction(L, &WrapError);
    lua_insert(L, 1);
    if (lua_pcall(L, arguments, LUA_MULTRET, 1) != LUA_OK) {
        lua_pushboolean(L, 0);
        lua_insert(L, -2);
        return 2;
    }
    lua_pushboolean(L, 1);
    lua_replace(L, 1);
    return lua_gettop(L);
}

}  // namespace velmor
