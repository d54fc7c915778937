/*
 * Holds the C functions that Lua calls for bound functions, operators, constructors and host
 * callbacks. Each trampoline takes its target from upvalue 1 and works inside Protect, which turns
 * C++ exceptions into Lua errors. A single function goes straight to Invoke, while an overload set
 * goes to DispatchOverloads, which scores the candidates and calls the best one. PushHostFunction
 * makes Lua the owner of the Callable it is given.
 */
#include "platform/lua/lua_callable.h"

#include <new>

namespace velmor::lua_detail {

// Binding counts positions without self, so a nil first argument of a method gives: bad argument
// #1 to 'A.f' (integer expected, got nil).
std::string ArgumentMessage(int position, const std::string& qualifiedName, const char* detail) {
    return "bad argument #" + std::to_string(position) + " to '" + qualifiedName + "' (" + detail +
           ")";
}

int CallStatic(lua_State* L) {
    return Protect(L, [L] {
        auto* callable = static_cast<const Callable*>(lua_touserdata(L, lua_upvalueindex(1)));
        return callable->Invoke(L, 1, ArgsToTop(L, 1));
    });
}

int CallMethod(lua_State* L) {
    return Protect(L, [L] {
        auto* callable = static_cast<const Callable*>(lua_touserdata(L, lua_upvalueindex(1)));
        return callable->Invoke(L, 2, ArgsToTop(L, 2));
    });
}

namespace {
constexpr int kDescribedArgs = 16;

void DescribeArgs(lua_State* L, int first, int count, ArgInfo* args) {
    for (int i = 0; i < count; ++i) {
        args[i].type = lua_type(L, first + i);
        args[i].isInteger = 0;
        args[i].integer = 0;
        // The type test comes first because lua_tointegerx also converts numeric strings. 3.0
        // yields isInteger 1 and integer 3, while 3.5 leaves both at 0.
        if (args[i].type == LUA_TNUMBER)
            args[i].integer = lua_tointegerx(L, first + i, &args[i].isInteger);
    }
}
}  // namespace

int DispatchOverloads(lua_State* L, const FunctionEntry& entry, int first) {
    void* self = entry.method ? CheckSelf(L, entry.owner, entry.qualifiedName) : nullptr;
    int count = CountArgs(L, first);
    // A lone overload skips scoring, so a wrong argument is reported by position rather than as a
    // general mismatch.
    if (entry.overloads.size() == 1)
        return entry.overloads.front()->InvokeChecked(L, first, count, self);
    ArgInfo described[kDescribedArgs];
    const ArgInfo* args = nullptr;
    if (count <= kDescribedArgs) {
        DescribeArgs(L, first, count, described);
        args = described;
    }
    const Callable* chosen = nullptr;
    int best = -1;
    for (const auto& overload : entry.overloads) {
        int score = overload->Score(L, first, count, args);
        // On a tie the overload earlier in the list wins. With one argument scoring 3, a
        // one-parameter overload gets 3 * 64 + 63 = 255 and one with an extra defaulted parameter
        // gets 254.
        if (score > best) {
            best = score;
            chosen = overload.get();
        }
    }
    if (!chosen)
        throw LuaError("invalid arguments to " + entry.qualifiedName + "!");
    return chosen->InvokeChecked(L, first, count, self);
}

// Lua passes two operands to every metamethod; unary ones use the first. An operator
// that fits no overload is an error, except equality, which is then false.
int CallOperator(lua_State* L) {
    return Protect(L, [L] {
        auto* entry = static_cast<const OperatorEntry*>(lua_touserdata(L, lua_upvalueindex(1)));
        const int count = entry->operands;
        const Callable* chosen = nullptr;
        // Even a lone overload is scored here, since a misfit must lead to false or to the operand
        // message below, not to a conversion error.
        if (entry->overloads.size() == 1) {
            if (entry->overloads.front()->Score(L, 1, count, nullptr) >= 0)
                chosen = entry->overloads.front().get();
        } else {
            ArgInfo described[2];
            DescribeArgs(L, 1, count, described);
            int best = -1;
            for (const auto& overload : entry->overloads) {
                int score = overload->Score(L, 1, count, described);
                if (score > best) {
                    best = score;
                    chosen = overload.get();
                }
            }
        }
        if (chosen)
            return chosen->InvokeChecked(L, 1, count, nullptr);
        if (entry->symbol == "==") {
            lua_pushboolean(L, 0);
            return 1;
        }
        std::string operands = DescribeValue(L, 1);
        if (count == 2)
            operands += " and " + DescribeValue(L, 2);
        throw LuaError("cannot apply " + entry->symbol + " to " + operands);
    });
}

int CallOverloads(lua_State* L) {
    return Protect(L, [L] {
        auto* entry = static_cast<const FunctionEntry*>(lua_touserdata(L, lua_upvalueindex(1)));
        return DispatchOverloads(L, *entry, entry->method ? 2 : 1);
    });
}

// Index 1 holds the class table, so the entry must not be marked as a method, or that table would
// be checked as self.
int CallConstructor(lua_State* L) {
    return Protect(L, [L] {
        auto* entry = static_cast<const FunctionEntry*>(lua_touserdata(L, lua_upvalueindex(1)));
        return DispatchOverloads(L, *entry, 2);
    });
}

namespace {
constexpr const char* kHostFunctionMeta = "velmor.HostFunction";
using HostFunction = std::unique_ptr<Callable>;
}  // namespace

int CallHostFunction(lua_State* L) {
    return Protect(L, [L] {
        auto* callable = static_cast<HostFunction*>(lua_touserdata(L, lua_upvalueindex(1)));
        return (*callable)->Invoke(L, 1, ArgsToTop(L, 1));
    });
}

// The userdata holds the unique_ptr and the closure holds the userdata, so the Callable lives at
// least as long as the closure. The metatable is filled only on first use in a Lua state.
void PushHostFunction(lua_State* L, std::unique_ptr<Callable> callable) {
    auto* slot =
        new (lua_newuserdatauv(L, sizeof(HostFunction), 0)) HostFunction(std::move(callable));
    (void)slot;
    if (luaL_newmetatable(L, kHostFunctionMeta)) {
        lua_pushcfunction(L, [](lua_State* S) {
            HostCallScope scope(S);
            static_cast<HostFunction*>(lua_touserdata(S, 1))->~HostFunction();
            return 0;
        });
        lua_setfield(L, -2, "__gc");
    }
    lua_setmetatable(L, -2);
    lua_pushcclosure(L, &CallHostFunction, 1);
}

}  // namespace velmor::lua_detail
