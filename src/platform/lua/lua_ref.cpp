/*
 * Anchors Lua values in the registry so that host code can hold them, and turns failed Lua calls
 * into LuaError. MessageHandler runs while the failing call is still on the stack and leaves the
 * traceback in the LuaEnv; ThrowError collects it after lua_pcall returns. References share a
 * StateHandle, whose null L tells them that the state is closed.
 */
#include "platform/lua/lua_ref.h"

#include <utility>

#include "platform/lua/lua_env.h"

namespace velmor {
namespace lua_detail {

std::shared_ptr<const StateHandle> HandleOf(lua_State* L) {
    return LuaEnv::From(L).handle();
}

void ReleaseRef(const StateHandle& handle, int ref) {
    handle.env->ReleaseRef(ref);
}

void ThrowClosed() {
    throw LuaError("the Lua state is closed");
}

int MessageHandler(lua_State* L) {
    const char* message = lua_tostring(L, 1);
    if (!message) {
        // An error object that is no string is described by its __tostring if that returns a
        // string, else by its type.
        if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING)
            message = lua_tostring(L, -1);
        else
            message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
    // Level 1 starts at the function that raised the error, leaving out this handler.
    luaL_traceback(L, L, nullptr, 1);
    size_t length = 0;
    const char* traceback = lua_tolstring(L, -1, &length);
    bool stored = true;
    // Copying the text can throw, and a C++ exception must not leave through Lua's own frames.
    try {
        LuaEnv::From(L).SetTraceback(std::string(traceback, length));
    } catch (const std::exception&) {
        stored = false;
    }
    lua_pop(L, 1);
    lua_pushstring(L, message);
    if (!stored)
        lua_pushliteral(L, " (traceback lost: out of memory)"), lua_concat(L, 2);
    return 1;
}

void ThrowError(lua_State* L, int status) {
    std::string traceback = LuaEnv::From(L).TakeTraceback();
    // Lua does not run the message handler when memory runs out, so a traceback is kept only for
    // runtime errors.
    if (status != LUA_ERRRUN)
        traceback.clear();
    // The text is copied before the pop, after which Lua may free it.
    const char* text = lua_tostring(L, -1);
    std::string message = text ? text : "(error object is not a string)";
    lua_pop(L, 1);
    throw LuaError(message, std::move(traceback));
}

void ProtectedCall(lua_State* L, int nargs, int nresults, int msgh) {
    int status = lua_pcall(L, nargs, nresults, msgh);
    if (status != LUA_OK)
        ThrowError(L, status);
}

}  // namespace lua_detail

LuaRef LuaRef::FromStack(lua_State* L, int idx) {
    LuaRef r;
    r.handle_ = lua_detail::HandleOf(L);
    // luaL_ref pops what it stores, so a duplicate leaves the caller's stack unchanged. For nil it
    // uses no slot and returns LUA_REFNIL.
    lua_pushvalue(L, idx);
    r.ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
    return r;
}

LuaRef::LuaRef(const LuaRef& other) : handle_(other.handle_) {
    // A nil reference stays nil; with the state closed, any other copy becomes empty.
    if (other.ref_ == LUA_REFNIL || !handle_ || !handle_->L) {
        ref_ = other.ref_ == LUA_REFNIL ? LUA_REFNIL : LUA_NOREF;
        return;
    }
    if (other.ref_ == LUA_NOREF)
        return;
    lua_State* L = handle_->L;
    // The value gets a second slot, so each copy can be released independently.
    lua_rawgeti(L, LUA_REGISTRYINDEX, other.ref_);
    ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
}

LuaRef& LuaRef::operator=(const LuaRef& other) {
    if (this != &other) {
        // The copy exists before the move assignment releases the old slot.
        LuaRef copy(other);
        *this = std::move(copy);
    }
    return *this;
}

LuaRef::LuaRef(LuaRef&& other) noexcept
    : handle_(std::move(other.handle_)), ref_(std::exchange(other.ref_, LUA_NOREF)) {}

LuaRef& LuaRef::operator=(LuaRef&& other) noexcept {
    if (this != &other) {
        Release();
        handle_ = std::move(other.handle_);
        ref_ = std::exchange(other.ref_, LUA_NOREF);
    }
    return *this;
}

void LuaRef::Release() {
    // LUA_NOREF and LUA_REFNIL are negative and own no slot. Resetting ref_ below makes a second
    // release do nothing.
    if (ref_ >= 0 && handle_)
        lua_detail::ReleaseRef(*handle_, ref_);
    ref_ = LUA_NOREF;
    handle_.reset();
}

int LuaRef::type() const {
    if (IsNil())
        return LUA_TNIL;
    lua_State* L = state();
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
    int t = lua_type(L, -1);
    lua_pop(L, 1);
    return t;
}

void LuaRef::Push(lua_State* L) const {
    if (IsNil()) {
        lua_pushnil(L);
        return;
    }
    // Called only for its exception when the state is closed.
    state();
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
}

LuaTable::LuaTable(LuaRef ref) : LuaRef(std::move(ref)) {
    int t = type();
    if (t != LUA_TTABLE && t != LUA_TNIL)
        throw LuaError(std::string("table expected, got ") + lua_typename(state(), t));
}

void LuaTable::PushField(lua_State* L, std::string_view key) const {
    // The handler's index is taken before the pushes. The lookup runs inside a C function so that
    // an error in __index is caught, and the handler stays below the result until the caller
    // restores the stack.
    int msgh = lua_gettop(L) + 1;
    lua_pushcfunction(L, &lua_detail::MessageHandler);
    lua_pushcfunction(L, [](lua_State* S) {
        lua_gettable(S, 1);
        return 1;
    });
    Push(L);
    lua_pushlstring(L, key.data(), key.size());
    lua_detail::ProtectedCall(L, 2, 1, msgh);
}

int LuaTable::SetFieldThunk(lua_State* L) {
    // The table is at 1, with key and value on top.
    lua_settable(L, 1);
    return 0;
}

void LuaTable::SetMetatable(const LuaTable& metatable) const {
    lua_State* L = state();
    lua_detail::StackRestore restore(L);
    Push(L);
    if (lua_type(L, -1) != LUA_TTABLE)
        throw LuaError("SetMetatable on an empty table reference");
    // An empty reference pushes nil, which removes the metatable.
    metatable.Push(L);
    lua_setmetatable(L, -2);
}

LuaFunction::LuaFunction(LuaRef ref) : LuaRef(std::move(ref)) {
    int t = type();
    if (t != LUA_TFUNCTION && t != LUA_TNIL)
        throw LuaError(std::string("function expected, got ") + lua_typename(state(), t));
}

}  // namespace velmor
