#pragma once

#include <lua.hpp>

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/lua/lua_error.h"
#include "platform/lua/lua_value.h"

namespace velmor {

class LuaEnv;

namespace lua_detail {

// What a reference needs of its state. Shared with the LuaEnv's own control
// block, so a reference keeps the state open; L is null once it is closed.
struct StateHandle {
    lua_State* L = nullptr;  // the main thread
    LuaEnv* env = nullptr;
    std::thread::id mainThread;
    // Host code that Lua called and that is still running (HostCallScope). While there is
    // none, no function is running on the main thread, so the message handler is at
    // kMessageHandlerSlot of the frame the host sees.
    int hostCalls = 0;
};

// Where the message handler stays on the main thread's stack, pushed once.
constexpr int kMessageHandlerSlot = 1;

std::shared_ptr<const StateHandle> HandleOf(lua_State* L);
// Frees a registry slot; from another thread it waits for the next tick.
void ReleaseRef(const StateHandle& handle, int ref);
[[noreturn]] void ThrowClosed();

// Message handler of every protected call: keeps the traceback for the LuaError.
int MessageHandler(lua_State* L);
// Turns the error at the top of the stack into a LuaError.
[[noreturn]] void ThrowError(lua_State* L, int status);
// lua_pcall with the message handler at msgh; a failure throws LuaError.
void ProtectedCall(lua_State* L, int nargs, int nresults, int msgh);

// Puts the stack back to its height when the scope ends, whatever happens.
class StackRestore {
  public:
    StackRestore(lua_State* L) : L_(L), top_(lua_gettop(L)) {}
    ~StackRestore() { lua_settop(L_, top_); }
    StackRestore(const StackRestore&) = delete;
    StackRestore& operator=(const StackRestore&) = delete;
    int top() const { return top_; }

  private:
    lua_State* L_;
    int top_;
};

// Pops what a call made from the base of the main thread left when an
// exception ends it early. An unprotected error leaves only the message handler
// (Lua empties the stack and the panic function puts the handler back), so
// there is nothing to pop then; otherwise the handler lies below what was pushed.
class BaseCallStack {
  public:
    explicit BaseCallStack(lua_State* L) : L_(L) {}
    ~BaseCallStack() {
        if (pushed > 0 && lua_gettop(L_) > pushed)
            lua_settop(L_, -pushed - 1);
    }
    BaseCallStack(const BaseCallStack&) = delete;
    BaseCallStack& operator=(const BaseCallStack&) = delete;

    int pushed = 0;

  private:
    lua_State* L_;
};

// Arguments pushed by one C API call, which fails only by running out of memory.
template <class T>
inline constexpr bool kPushedByOneCall =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_array_v<T> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> ||
    std::is_same_v<T, const char*> || std::is_same_v<T, std::vector<uint8_t>> ||
    std::is_same_v<T, std::nullptr_t>;

template <class R>
[[gnu::always_inline]] inline R ResultAs(lua_State* L, int idx, const char* what) {
    try {
        return LuaValue<R>::Get(L, idx);
    } catch (const ConversionError& e) {
        throw LuaError(std::string(what) + ": " + e.what());
    }
}

}  // namespace lua_detail

// A reference from the host to a Lua value, anchored in the registry of the
// main thread (so one made inside a coroutine outlives the coroutine). The
// slot is released exactly once: by Dispose() or by the destructor. A copy is
// a reference of its own.
class LuaRef {
  public:
    LuaRef() = default;
    // References the value at idx of L, which may be any thread of the state.
    static LuaRef FromStack(lua_State* L, int idx);
    LuaRef(const LuaRef& other);
    LuaRef& operator=(const LuaRef& other);
    LuaRef(LuaRef&& other) noexcept;
    LuaRef& operator=(LuaRef&& other) noexcept;
    ~LuaRef() { Release(); }

    void Dispose() { Release(); }
    bool IsNil() const { return ref_ == LUA_NOREF || ref_ == LUA_REFNIL; }
    explicit operator bool() const { return !IsNil(); }
    // The Lua type (LUA_TNIL, LUA_TTABLE, ...).
    int type() const;
    // Pushes the value (nil when empty) onto L, a thread of the same state.
    void Push(lua_State* L) const;
    // The main thread of the state; throws LuaError once the state is closed.
    lua_State* state() const {
        if (!handle_ || !handle_->L)
            lua_detail::ThrowClosed();
        return handle_->L;
    }
    template <class T>
    T As() const {
        lua_State* L = state();
        lua_detail::StackRestore restore(L);
        Push(L);
        return lua_detail::ResultAs<T>(L, -1, "value");
    }

  protected:
    void Release();

    std::shared_ptr<const lua_detail::StateHandle> handle_;
    int ref_ = LUA_NOREF;
};

class LuaTable : public LuaRef {
  public:
    LuaTable() = default;
    // Throws LuaError when the value is neither a table nor nil.
    explicit LuaTable(LuaRef ref);

    // Reads t[key], honouring metatables; an error of a metamethod becomes a LuaError.
    template <class V>
    V Get(std::string_view key) const {
        lua_State* L = state();
        lua_detail::StackRestore restore(L);
        PushField(L, key);
        return lua_detail::ResultAs<V>(L, -1, ("field '" + std::string(key) + "'").c_str());
    }
    // t[key] = value, honouring metatables.
    template <class V>
    void Set(std::string_view key, const V& value) const {
        lua_State* L = state();
        lua_detail::StackRestore restore(L);
        lua_pushcfunction(L, &lua_detail::MessageHandler);
        lua_pushcfunction(L, &SetFieldThunk);
        Push(L);
        lua_pushlstring(L, key.data(), key.size());
        velmor::Push(L, value);
        lua_detail::ProtectedCall(L, 3, 0, restore.top() + 1);
    }
    void SetMetatable(const LuaTable& metatable) const;
    // Pushes t[key] onto L (the main thread), read as Get does.
    void PushField(lua_State* L, std::string_view key) const;

  private:
    static int SetFieldThunk(lua_State* L);
};

class LuaFunction : public LuaRef {
  public:
    LuaFunction() = default;
    // Throws LuaError when the value is neither a function nor nil.
    explicit LuaFunction(LuaRef ref);

    // A protected call; a Lua error becomes a LuaError carrying its message and traceback.
    template <class R = void, class... A>
    [[gnu::always_inline]] R Call(const A&... args) const {
        lua_State* L = state();
        if (IsNil())
            throw LuaError("call of an empty or disposed function reference");
        if constexpr ((lua_detail::kPushedByOneCall<A> && ...)) {
            if (handle_->hostCalls == 0)
                return CallFromBase<R>(L, args...);
        }
        return CallNested<R>(L, args...);
    }

  private:
    // Nothing runs on the main thread: the message handler waits at its slot and
    // every value pushed is counted, so neither is asked of Lua.
    template <class R, class... A>
    [[gnu::always_inline]] R CallFromBase(lua_State* L, const A&... args) const {
        assert(lua_tocfunction(L, lua_detail::kMessageHandlerSlot) == &lua_detail::MessageHandler);
        ReserveArguments<sizeof...(A)>(L);
        lua_detail::BaseCallStack stack(L);
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
        stack.pushed = 1;
        ((velmor::Push(L, args), ++stack.pushed), ...);
        stack.pushed = 0;
        int status = lua_pcall(L, static_cast<int>(sizeof...(A)), std::is_void_v<R> ? 0 : 1,
                               lua_detail::kMessageHandlerSlot);
        if (status != LUA_OK)
            lua_detail::ThrowError(L, status);
        if constexpr (!std::is_void_v<R>) {
            stack.pushed = 1;
            R result = lua_detail::ResultAs<R>(L, -1, "result");
            stack.pushed = 0;
            lua_settop(L, -2);
            return result;
        }
    }

    // Host code that Lua called, or arguments that need more than one push: a
    // handler of its own, and the stack put back to its height.
    template <class R, class... A>
    R CallNested(lua_State* L, const A&... args) const {
        lua_detail::StackRestore restore(L);
        ReserveArguments<sizeof...(A)>(L);
        lua_pushcfunction(L, &lua_detail::MessageHandler);
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
        (velmor::Push(L, args), ...);
        int status = lua_pcall(L, static_cast<int>(sizeof...(A)), std::is_void_v<R> ? 0 : 1,
                               restore.top() + 1);
        if (status != LUA_OK)
            lua_detail::ThrowError(L, status);
        if constexpr (!std::is_void_v<R>)
            return lua_detail::ResultAs<R>(L, -1, "result");
    }

    // A few slots are always free (Lua leaves C code at least LUA_MINSTACK and the bridge
    // uses few), so only longer argument lists pay for the check.
    template <int kArguments>
    static void ReserveArguments(lua_State* L) {
        if constexpr (kArguments > 4) {
            if (!lua_checkstack(L, kArguments + 2))
                throw LuaError("Lua stack overflow");
        }
    }
};

template <>
struct LuaValue<LuaRef> {
    static void Push(lua_State* L, const LuaRef& r) { r.Push(L); }
    static int Score(lua_State*, int) { return 1; }
    static LuaRef Get(lua_State* L, int idx) { return LuaRef::FromStack(L, idx); }
};

template <>
struct LuaValue<LuaTable> {
    static void Push(lua_State* L, const LuaTable& r) { r.Push(L); }
    static int Score(lua_State* L, int idx) {
        int t = lua_type(L, idx);
        return t == LUA_TTABLE ? 3 : t <= LUA_TNIL ? 1 : 0;
    }
    static LuaTable Get(lua_State* L, int idx) {
        int t = lua_type(L, idx);
        if (t <= LUA_TNIL)
            return LuaTable();
        if (t != LUA_TTABLE)
            lua_detail::ThrowMismatch(L, idx, "table");
        return LuaTable(LuaRef::FromStack(L, idx));
    }
};

template <>
struct LuaValue<LuaFunction> {
    static void Push(lua_State* L, const LuaFunction& r) { r.Push(L); }
    static int Score(lua_State* L, int idx) {
        int t = lua_type(L, idx);
        return t == LUA_TFUNCTION ? 3 : t <= LUA_TNIL ? 1 : 0;
    }
    static LuaFunction Get(lua_State* L, int idx) {
        int t = lua_type(L, idx);
        if (t <= LUA_TNIL)
            return LuaFunction();
        if (t != LUA_TFUNCTION)
            lua_detail::ThrowMismatch(L, idx, "function");
        return LuaFunction(LuaRef::FromStack(L, idx));
    }
};

}  // namespace velmor
