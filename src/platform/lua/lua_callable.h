#pragma once

#include <lua.hpp>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/lua/class_info.h"
#include "platform/lua/lua_env.h"
#include "platform/lua/lua_error.h"
#include "platform/lua/lua_ref.h"
#include "platform/lua/lua_value.h"
#include "platform/lua/script_type_of.h"

namespace velmor {

// Values for the trailing parameters of a bound function, used when a script
// leaves them out: Method("f", &T::f, Defaults(false, 0)).
template <class... D>
struct Defaults {
    Defaults(D... values) : values(std::move(values)...) {}
    std::tuple<D...> values;
};
template <class... D>
Defaults(D...) -> Defaults<D...>;

namespace lua_detail {

// Signature of anything callable: function pointers, member function
// pointers (self first), lambdas and functors.
template <class F>
struct FnTraits : FnTraits<decltype(&F::operator())> {};
template <class R, class... A>
struct FnTraits<R (*)(A...)> {
    using Result = R;
    using Args = std::tuple<A...>;
};
template <class R, class... A>
struct FnTraits<R (*)(A...) noexcept> : FnTraits<R (*)(A...)> {};
template <class C, class R, class... A>
struct FnTraits<R (C::*)(A...)> : FnTraits<R (*)(A...)> {};
template <class C, class R, class... A>
struct FnTraits<R (C::*)(A...) const> : FnTraits<R (*)(A...)> {};
template <class C, class R, class... A>
struct FnTraits<R (C::*)(A...) noexcept> : FnTraits<R (*)(A...)> {};
template <class C, class R, class... A>
struct FnTraits<R (C::*)(A...) const noexcept> : FnTraits<R (*)(A...)> {};

// A member function pointer as a functor taking self first.
template <class PM>
struct MemFn;
#define VELMOR_MEMFN(QUAL, SELF)                                                            \
    template <class C, class R, class... A>                                                 \
    struct MemFn<R (C::*)(A...) QUAL> {                                                     \
        R (C::*pm)(A...) QUAL;                                                              \
        R operator()(SELF self, A... a) const { return (self.*pm)(std::forward<A>(a)...); } \
    };
VELMOR_MEMFN(, C&)
VELMOR_MEMFN(const, const C&)
VELMOR_MEMFN(noexcept, C&)
VELMOR_MEMFN(const noexcept, const C&)
#undef VELMOR_MEMFN

template <class F>
auto Normalize(F f) {
    if constexpr (std::is_member_function_pointer_v<F>)
        return MemFn<F>{f};
    else
        return f;
}

template <class Tuple>
struct DropFirst;
template <class First, class... Rest>
struct DropFirst<std::tuple<First, Rest...>> {
    using Type = std::tuple<Rest...>;
    using Head = First;
};

std::string ArgumentMessage(int position, const std::string& qualifiedName, const char* detail);

// The result of a member or getter. A reference or pointer to a host object
// that is not an engine object is taken to live inside self (index 1): the
// handle keeps self alive, or reads as destroyed with it.
template <class R>
int PushMemberResult(lua_State* L, R&& r) {
    using D = std::remove_cvref_t<R>;
    if constexpr (LivesInObject<std::remove_cv_t<std::remove_pointer_t<D>>>) {
        return PushResult(L, std::forward<R>(r));
    } else if constexpr (std::is_lvalue_reference_v<R> && kIsHostClass<D> &&
                         !std::is_base_of_v<Object, D>) {
        PushMember(L, LuaValue<D>::Class(L), const_cast<D*>(&r), 1);
        return 1;
    } else if constexpr (std::is_pointer_v<D>) {
        using U = std::remove_cv_t<std::remove_pointer_t<D>>;
        if constexpr (kIsHostClass<U> && !std::is_base_of_v<Object, U>) {
            if (!r)
                lua_pushnil(L);
            else
                PushMember(L, LuaValue<U>::Class(L), const_cast<U*>(r), 1);
            return 1;
        } else {
            return PushResult(L, std::forward<R>(r));
        }
    } else {
        return PushResult(L, std::forward<R>(r));
    }
}

// One overload. Self is the class of methods (void for static functions);
// Params are the Lua-visible parameters; the last Defaults of them may be omitted.
template <class Self, class F, class R, class Params, class DefaultsTuple>
class Binding;

template <class Self, class F, class R, class... P, class... D>
class Binding<Self, F, R, std::tuple<P...>, std::tuple<D...>> final : public Callable {
    using ArgInfo = lua_detail::ArgInfo;

  public:
    static constexpr int kParams = sizeof...(P);
    static constexpr int kRequired = kParams - static_cast<int>(sizeof...(D));
    static_assert(kRequired >= 0, "more defaults than parameters");

    Binding(const ClassInfo* cls, std::string qualifiedName, F f, std::tuple<D...> defaults)
        : cls_(cls),
          name_(std::move(qualifiedName)),
          f_(std::move(f)),
          defaults_(std::move(defaults)) {}

    int Invoke(lua_State* L, int first, int count) const override {
        while (count > kRequired && lua_type(L, first + count - 1) == LUA_TNIL)
            --count;
        void* self = nullptr;
        if constexpr (!std::is_void_v<Self>)
            self = CheckSelf(L, cls_, name_);
        return InvokeChecked(L, first, count, self);
    }

    int Score(lua_State* L, int first, int count, const ArgInfo* args) const override {
        if (count > kParams)
            return -1;
        return ScoreAll(L, first, count, args, std::index_sequence_for<P...>{});
    }

    int InvokeChecked(lua_State* L, int first, int count, void* self) const override {
        if (count > kParams)
            throw LuaError("invalid arguments to " + name_ + "!");
        if constexpr (kParams > 0) {
            if (count < kParams && lua_gettop(L) < first + kParams - 1) {
                luaL_checkstack(L, kParams, "too many arguments");
                lua_settop(L, first + kParams - 1);
            }
        }
        return Call(L, first, count, self, std::index_sequence_for<P...>{});
    }

    ScriptSignature Describe() const override {
        return {{ScriptTypeFor<P>()...}, static_cast<std::size_t>(kRequired), ScriptTypeFor<R>()};
    }

  private:
    template <size_t I>
    using ParamAt = Param<std::tuple_element_t<I, std::tuple<P...>>>;

    template <size_t... I>
    int ScoreAll([[maybe_unused]] lua_State* L, [[maybe_unused]] int first,
                 [[maybe_unused]] int count, [[maybe_unused]] const ArgInfo* args,
                 std::index_sequence<I...>) const {
        int total = 0, absent = 0;
        bool fits = (ScoreOne<I>(L, first, count, args, total, absent) && ...);
        // Fewer left-out parameters fit better; a call that gives none still fits.
        return fits ? total * 64 + (63 - absent) : -1;
    }

    template <size_t I>
    bool ScoreOne(lua_State* L, int first, int count, const ArgInfo* args, int& total,
                  int& absent) const {
        if (static_cast<int>(I) < count) {
            int s = ParamAt<I>::Score(L, first + static_cast<int>(I), args ? &args[I] : nullptr);
            total += s;
            return s > 0;
        }
        ++absent;
        return static_cast<int>(I) >= kRequired;
    }

    template <size_t I>
    typename ParamAt<I>::Stored Arg(lua_State* L, int first, int count) const {
        if constexpr (static_cast<int>(I) >= kRequired) {
            if (static_cast<int>(I) >= count)
                return typename ParamAt<I>::Stored(std::get<I - kRequired>(defaults_));
        }
        try {
            return ParamAt<I>::Get(L, first + static_cast<int>(I));
        } catch (const ConversionError& e) {
            throw LuaError(ArgumentMessage(static_cast<int>(I) + 1, name_, e.what()));
        }
    }

    template <size_t... I>
    int Call(lua_State* L, int first, int count, [[maybe_unused]] void* selfPtr,
             std::index_sequence<I...>) const {
        if constexpr (std::is_void_v<Self>) {
            std::tuple<typename ParamAt<I>::Stored...> args{Arg<I>(L, first, count)...};
            return Finish(
                L, [&]() -> decltype(auto) { return f_(ParamAt<I>::Pass(std::get<I>(args))...); });
        } else {
            auto* self = static_cast<Self*>(selfPtr);
            std::tuple<typename ParamAt<I>::Stored...> args{Arg<I>(L, first, count)...};
            return Finish(L, [&]() -> decltype(auto) {
                return f_(*self, ParamAt<I>::Pass(std::get<I>(args))...);
            });
        }
    }

    template <class G>
    static int Finish(lua_State* L, G&& g) {
        if constexpr (std::is_void_v<R>) {
            g();
            return 0;
        } else if constexpr (std::is_void_v<Self>) {
            return PushResult(L, g());
        } else {
            return PushMemberResult(L, g());
        }
    }

    const ClassInfo* cls_;
    std::string name_;
    F f_;
    std::tuple<D...> defaults_;
};

// Methods whose self is a pointer: wrapped to take a reference.
template <class Self, class Fn, class... P, class... D>
std::unique_ptr<Callable> MakePointerSelf(const ClassInfo* cls, std::string qualifiedName, Fn fn,
                                          Defaults<D...> defaults, std::tuple<P...>*) {
    using R = typename FnTraits<Fn>::Result;
    auto wrapped = [fn](Self& self, P... a) -> R { return fn(&self, std::forward<P>(a)...); };
    return std::make_unique<
        Binding<Self, decltype(wrapped), R, std::tuple<P...>, std::tuple<D...>>>(
        cls, std::move(qualifiedName), std::move(wrapped), std::move(defaults.values));
}

// Builds the binding of f: for methods its first parameter is self.
template <class Self, class F, class... D>
std::unique_ptr<Callable> MakeBinding(const ClassInfo* cls, std::string qualifiedName, F f,
                                      Defaults<D...> defaults) {
    auto fn = Normalize(std::move(f));
    using Fn = decltype(fn);
    using Traits = FnTraits<Fn>;
    using Args = typename Traits::Args;
    if constexpr (std::is_void_v<Self>) {
        return std::make_unique<Binding<void, Fn, typename Traits::Result, Args, std::tuple<D...>>>(
            cls, std::move(qualifiedName), std::move(fn), std::move(defaults.values));
    } else {
        static_assert(std::tuple_size_v<Args> >= 1, "a method takes its object first");
        using SelfParam = typename DropFirst<Args>::Head;
        static_assert(
            std::is_base_of_v<std::remove_cvref_t<std::remove_pointer_t<SelfParam>>, Self>,
            "a method's first parameter must be its class");
        using Rest = typename DropFirst<Args>::Type;
        if constexpr (std::is_pointer_v<SelfParam>) {
            return MakePointerSelf<Self>(cls, std::move(qualifiedName), std::move(fn),
                                         std::move(defaults), static_cast<Rest*>(nullptr));
        } else {
            return std::make_unique<
                Binding<Self, Fn, typename Traits::Result, Rest, std::tuple<D...>>>(
                cls, std::move(qualifiedName), std::move(fn), std::move(defaults.values));
        }
    }
}

// Trampolines: every C function the bridge gives Lua turns C++ exceptions into
// Lua errors here, and lets Lua's own errors (not std::exception) pass.
template <class F>
int Protect(lua_State* L, F&& f) {
    try {
        HostCallScope scope(L);
        return f();
    } catch (const std::exception& e) {
        lua_pushstring(L, e.what());
    }
    return lua_error(L);
}

// Number of arguments from `first`, not counting trailing nils.
inline int CountArgs(lua_State* L, int first) {
    int top = lua_gettop(L);
    while (top >= first && lua_type(L, top) == LUA_TNIL)
        --top;
    return top >= first ? top - first + 1 : 0;
}

// Number of arguments from `first` up to the top.
inline int ArgsToTop(lua_State* L, int first) {
    int count = lua_gettop(L) - first + 1;
    return count > 0 ? count : 0;
}

// C functions of bound names. Single overloads: upvalue 1 is the Callable.
int CallStatic(lua_State* L);
int CallMethod(lua_State* L);
// Overload sets and constructors: upvalue 1 is the FunctionEntry.
int CallOverloads(lua_State* L);
int CallConstructor(lua_State* L);  // __call of a class table: arguments from 2
// Metamethods of operators: upvalue 1 is the FunctionEntry, upvalue 2 the operand count.
int CallOperator(lua_State* L);
int DispatchOverloads(lua_State* L, const FunctionEntry& entry, int first);

// Accessors of fields and properties; V is the type of the value.
template <class T, class V, class Getter, class Setter>
class InstanceProperty final : public PropertyInfo {
  public:
    InstanceProperty(const ClassInfo* owner, std::string name, Getter get, Setter set,
                     bool readOnly)
        : PropertyInfo(owner, std::move(name), readOnly),
          get_(std::move(get)),
          set_(std::move(set)) {}
    int Get(lua_State* L) const override {
        auto* self = static_cast<T*>(CheckSelf(L, owner, qualifiedName));
        return get_(L, *self);
    }
    void Set(lua_State* L, int valueIndex) const override {
        auto* self = static_cast<T*>(CheckSelf(L, owner, qualifiedName));
        set_(L, *self, valueIndex);
    }
    ScriptType Type() const override { return ScriptTypeFor<V>(); }

  private:
    Getter get_;
    Setter set_;
};

template <class V, class Getter, class Setter>
class StaticProperty final : public PropertyInfo {
  public:
    StaticProperty(const ClassInfo* owner, std::string name, Getter get, Setter set, bool readOnly)
        : PropertyInfo(owner, std::move(name), readOnly, true),
          get_(std::move(get)),
          set_(std::move(set)) {}
    int Get(lua_State* L) const override { return get_(L); }
    void Set(lua_State* L, int valueIndex) const override { set_(L, valueIndex); }
    ScriptType Type() const override { return ScriptTypeFor<V>(); }

  private:
    Getter get_;
    Setter set_;
};

// Reads a property value from the stack, naming the property on failure.
template <class V>
typename Param<V>::Stored PropertyValue(lua_State* L, int idx, const std::string& qualifiedName) {
    try {
        return Param<V>::Get(L, idx);
    } catch (const ConversionError& e) {
        throw LuaError("bad value for " + qualifiedName + " (" + e.what() + ")");
    }
}

// Host callbacks made from Lua functions hold the function through a shared
// reference: it is released when the last copy of the callback is destroyed,
// or at once by DisposeLuaCallback.
template <class R, class... A>
struct LuaCallback {
    std::shared_ptr<LuaFunction> function;
    R operator()(A... args) const { return function->template Call<R>(args...); }
};
int CallHostFunction(lua_State* L);  // upvalue 1: boxed Callable
void PushHostFunction(lua_State* L, std::unique_ptr<Callable> callable);
}  // namespace lua_detail

template <class R, class... A>
struct LuaValue<std::function<R(A...)>> {
    using Callback = lua_detail::LuaCallback<R, A...>;
    static void Push(lua_State* L, const std::function<R(A...)>& f) {
        if (!f) {
            lua_pushnil(L);
        } else if (const Callback* cb = f.template target<Callback>()) {
            cb->function->Push(L);
        } else {
            lua_detail::PushHostFunction(
                L, lua_detail::MakeBinding<void>(nullptr, "host callback", f, Defaults<>()));
        }
    }
    static int Score(lua_State* L, int idx) {
        int t = lua_type(L, idx);
        return t == LUA_TFUNCTION ? 3 : t <= LUA_TNIL ? 1 : 0;
    }
    static std::function<R(A...)> Get(lua_State* L, int idx) {
        int t = lua_type(L, idx);
        if (t <= LUA_TNIL)
            return nullptr;
        if (t != LUA_TFUNCTION)
            lua_detail::ThrowMismatch(L, idx, "function");
        return Callback{std::make_shared<LuaFunction>(LuaFunction(LuaRef::FromStack(L, idx)))};
    }
};

// Releases the Lua function behind a callback now and empties the callback.
template <class R, class... A>
void DisposeLuaCallback(std::function<R(A...)>& callback) {
    if (auto* cb = callback.template target<lua_detail::LuaCallback<R, A...>>())
        cb->function->Dispose();
    callback = nullptr;
}

}  // namespace velmor
