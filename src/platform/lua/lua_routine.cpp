/*
 * Drives a Lua coroutine as an engine routine. ThreadOf turns a function or a suspended coroutine
 * into the thread to run; Run then loops over Step, which resumes the thread once and reports
 * either its end or how long to wait. Progress lives on the thread's own Lua stack between steps.
 */
#include "platform/lua/lua_routine.h"

#include <string>

#include "platform/lua/lua_env.h"

namespace velmor {

namespace {

// Whether a coroutine can be resumed: suspended at a yield, or not started.
bool Resumable(lua_State* co) {
    if (lua_status(co) == LUA_YIELD)
        return true;
    lua_Debug frame;
    // LUA_OK also covers a running and a finished coroutine: a call frame gives away the first, an
    // empty stack the second.
    return lua_status(co) == LUA_OK && lua_getstack(co, 0, &frame) == 0 && lua_gettop(co) > 0;
}

std::string ErrorText(lua_State* co) {
    if (const char* text = lua_tostring(co, -1))
        return text;
    if (luaL_callmeta(co, -1, "__tostring") && lua_type(co, -1) == LUA_TSTRING) {
        std::string text = lua_tostring(co, -1);
        lua_pop(co, 1);
        return text;
    }
    return std::string("(error object is a ") + luaL_typename(co, -1) + " value)";
}

}  // namespace

LuaRef LuaRoutine::ThreadOf(const LuaRef& body) {
    lua_State* L = body.state();
    lua_detail::StackRestore restore(L);
    body.Push(L);
    if (lua_type(L, -1) == LUA_TTHREAD) {
        if (!Resumable(lua_tothread(L, -1)))
            throw LuaError("a routine needs a suspended coroutine; this one is running or ended");
        return body;
    }
    if (lua_type(L, -1) != LUA_TFUNCTION)
        throw LuaError("a routine is a function or a coroutine, got " +
                       lua_detail::DescribeValue(L, -1));
    lua_State* co = lua_newthread(L);
    // The thread now lies above the function, so -2 copies the function; lua_xmove takes that copy
    // and leaves the thread on top for FromStack.
    lua_pushvalue(L, -2);
    lua_xmove(L, co, 1);
    return LuaRef::FromStack(L, -1);
}

LuaRoutine::Wait LuaRoutine::Step(const LuaRef& thread) {
    lua_State* L = thread.state();
    lua_detail::StackRestore restore(L);
    thread.Push(L);
    lua_State* co = lua_tothread(L, -1);
    if (!Resumable(co))
        return {true};
    int results = 0;
    int status = lua_resume(co, L, 0, &results);
    if (status == LUA_OK) {
        lua_settop(co, 0);
        return {true};
    }
    if (status != LUA_YIELD) {
        std::string message = ErrorText(co);
        luaL_traceback(L, co, nullptr, 0);
        std::string traceback = lua_tostring(L, -1);
        lua_settop(co, 0);
        throw LuaError(message, traceback);
    }
    Wait wait;
    if (results > 0) {
        // With 5 values on the stack and 2 of them yielded, the first yielded one is at 4; later
        // ones are ignored.
        int first = lua_gettop(co) - results + 1;
        if (!lua_isnil(co, first)) {
            const ClassInfo* cls = lua_detail::FindClass(co, lua_detail::TypeId<WaitSeconds>());
            lua_detail::HostBox* box = lua_detail::ToBox(co, first);
            void* seconds = box && cls ? lua_detail::CastBox(*box, cls) : nullptr;
            if (!seconds) {
                std::string what = lua_detail::DescribeValue(co, first);
                lua_settop(co, 0);
                throw LuaError("a routine yields nothing (to wait a frame) or a WaitSeconds, not " +
                               what);
            }
            wait.seconds = static_cast<WaitSeconds*>(seconds)->seconds;
        }
    }
    // lua_resume needs the yielded values gone before the next step.
    lua_pop(co, results);
    return wait;
}

// The thread is taken by value so that the routine's frame keeps it referenced across the waits.
Routine LuaRoutine::Run(LuaRef thread) {
    for (;;) {
        Wait wait = Step(thread);
        if (wait.done)
            co_return;
        // A negative WaitSeconds yielded by the script also lands here and waits one frame.
        if (wait.seconds < 0)
            co_await WaitFrame{};
        else
            co_await WaitSeconds{wait.seconds};
    }
}

}  // namespace velmor
