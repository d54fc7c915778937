#pragma once

#include <lua.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/lua/api_reference.h"
#include "platform/lua/class_info.h"
#include "platform/lua/lua_callable.h"
#include "platform/lua/lua_env.h"
#include "platform/lua/lua_value.h"

namespace velmor {

namespace lua_detail {

// The Lua side of a class: its members table, statics table, metatables and
// class table, placed in the globals or in its outer class ("Outer.Inner").
// Hidden classes (collections) get no name in the globals.
ClassInfo& CreateClass(LuaEnv& env, std::unique_ptr<ClassInfo> info, bool placed);
void SetMetamethod(LuaEnv& env, ClassInfo& info, const char* name, lua_CFunction fn);
void AddFunction(LuaEnv& env, ClassInfo& info, const std::string& name, bool method,
                 std::unique_ptr<Callable> callable);
void AddConstructor(LuaEnv& env, ClassInfo& info, std::unique_ptr<Callable> callable);
// An overload of the operator metamethod `name` ("__add", "__eq", ...).
void AddOperator(LuaEnv& env, ClassInfo& info, const std::string& name,
                 std::unique_ptr<Callable> callable);
// A C function that works on the Lua stack itself, as a method or a static function.
void AddRawFunction(LuaEnv& env, ClassInfo& info, const std::string& name, bool method,
                    lua_CFunction fn);
// Makes the class a value type of `size` bytes: boxes hold copies, without finalizer.
void MakeValueType(LuaEnv& env, ClassInfo& info, size_t size);
void AddProperty(LuaEnv& env, ClassInfo& info, const std::string& name, bool isStatic,
                 std::unique_ptr<PropertyInfo> property);
// Stores the value on top of the stack (popped) as a constant of the class.
void AddConstant(LuaEnv& env, ClassInfo& info, const std::string& name);
void SetBase(LuaEnv& env, ClassInfo& info, ClassInfo& base, void* (*toBase)(void*));
// Stores the value on top of the stack (popped) under a dotted name.
void PlaceNamed(LuaEnv& env, const std::string& name);
// Creates the Lua table of an enumeration, placed like a class.
void CreateEnumTable(LuaEnv& env, EnumInfo& info);
void AddEnumValue(LuaEnv& env, EnumInfo& info, const std::string& name, lua_Integer value);
// The class of a class table at idx, or null.
const ClassInfo* ClassOfTable(lua_State* L, int idx);

template <class F>
using SecondParam = std::tuple_element_t<1, typename FnTraits<F>::Args>;
template <class F>
using FirstParam = std::tuple_element_t<0, typename FnTraits<F>::Args>;

}  // namespace lua_detail

// A parameter `const ClassInfo&` takes a class table: how script hosts map
// `obj:AddComponent(SomeClass)` to the class's component factory.
template <>
struct Param<const ClassInfo&> {
    using Stored = const ClassInfo*;
    static int Score(lua_State* L, int idx, const lua_detail::ArgInfo*) {
        return lua_detail::ClassOfTable(L, idx) ? 3 : 0;
    }
    static Stored Get(lua_State* L, int idx) {
        if (const ClassInfo* info = lua_detail::ClassOfTable(L, idx))
            return info;
        lua_detail::ThrowMismatch(L, idx, "class");
    }
    static const ClassInfo& Pass(Stored s) { return *s; }
};

// Registers the members of a host class T:
//   env.Class<Counter>("Counter")
//       .Constructor<int>()
//       .Method("Add", &Counter::Add)
//       .Method("Scale", &Counter::ScaleByInt).Method("Scale", &Counter::ScaleByNumber)
//       .Property("value", &Counter::value, &Counter::set_value)
//       .StaticMethod("Zero", &Counter::Zero);
// A name given twice is an overload set, routed by the types of the arguments.
template <class T>
class ClassBuilder {
  public:
    ClassBuilder(LuaEnv& env, ClassInfo& info) : env_(env), info_(info) {}

    ClassInfo& info() { return info_; }

    // The one-line text of what was registered last (the class itself before any member), for
    // the reference that `velmor lua-api` writes: .Method("Add", &Counter::Add).Doc("Adds n.")
    ClassBuilder& Doc(std::string text) {
        if (lastMember_.empty())
            info_.description = std::move(text);
        else
            AtOverload(info_.memberDescriptions[lastMember_]) = std::move(text);
        return *this;
    }
    // With the names the reference gives the parameters (else arg1, arg2, ...):
    // .Method("Add", &Counter::Add).Doc("Adds n.", {"n"})
    ClassBuilder& Doc(std::string text, std::vector<std::string> parameterNames) {
        if (lastMember_.empty())
            throw LuaError("parameter names of " + info_.name + " name no member's parameters");
        for (const std::string& name : parameterNames)
            if (!IsLuaName(name))
                throw LuaError("parameter name '" + name + "' of " + Qualified(lastMember_) +
                               " is not a Lua name");
        AtOverload(info_.parameterNames[lastMember_]) = std::move(parameterNames);
        return Doc(std::move(text));
    }

    template <class... A>
    ClassBuilder& Constructor() {
        return Constructor([](A... a) { return std::make_shared<T>(std::forward<A>(a)...); });
    }
    // A factory returning the new object (by value or shared_ptr); with defaults for trailing
    // arguments.
    template <class F, class... D>
    ClassBuilder& Constructor(F factory, Defaults<D...> defaults = {}) {
        lua_detail::AddConstructor(
            env_, info_,
            lua_detail::MakeBinding<void>(&info_, info_.name + ".New", std::move(factory),
                                          std::move(defaults)));
        return Describing("New", info_.staticFunctions["New"].overloads.size() - 1);
    }

    // A member function, or any callable taking T& (or T*) first.
    template <class F, class... D>
    ClassBuilder& Method(const std::string& name, F f, Defaults<D...> defaults = {}) {
        lua_detail::AddFunction(
            env_, info_, name, true,
            lua_detail::MakeBinding<T>(&info_, Qualified(name), std::move(f), std::move(defaults)));
        return Describing(name, info_.instanceFunctions[name].overloads.size() - 1);
    }

    template <class F, class... D>
    ClassBuilder& StaticMethod(const std::string& name, F f, Defaults<D...> defaults = {}) {
        lua_detail::AddFunction(env_, info_, name, false,
                                lua_detail::MakeBinding<void>(&info_, Qualified(name), std::move(f),
                                                              std::move(defaults)));
        return Describing(name, info_.staticFunctions[name].overloads.size() - 1);
    }

    // An operator: "__add", "__sub", "__mul", "__div", "__unm", "__eq" or "__tostring". f takes
    // the operands (one for "__unm" and "__tostring"), in the order they stand in the script;
    // a name given again adds an overload (`v * 2` and `2 * v` are two).
    template <class F>
    ClassBuilder& Operator(const std::string& metamethod, F f) {
        lua_detail::AddOperator(env_, info_, metamethod,
                                lua_detail::MakeBinding<void>(&info_, Qualified(metamethod),
                                                              std::move(f), Defaults<>()));
        return Describing(metamethod, info_.operators[metamethod].overloads.size() - 1);
    }

    // A C function reading its arguments from the Lua stack (self at 1 for methods), for
    // members that walk Lua values themselves. It must turn C++ exceptions into Lua errors
    // (lua_detail::Protect).
    ClassBuilder& RawMethod(const std::string& name, lua_CFunction fn) {
        lua_detail::AddRawFunction(env_, info_, name, true, fn);
        return Describing(name);
    }
    ClassBuilder& RawStaticMethod(const std::string& name, lua_CFunction fn) {
        lua_detail::AddRawFunction(env_, info_, name, false, fn);
        return Describing(name);
    }

    // A small plain value (vectors, colours): scripts get copies, in a box that holds the value
    // itself, so making one costs one Lua allocation and no finalizer.
    ClassBuilder& ValueType() {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                      "a value type is copied byte for byte");
        static_assert(alignof(T) <= alignof(lua_detail::HostBox));
        lua_detail::MakeValueType(env_, info_, sizeof(T));
        return *this;
    }

    // Read-only: a getter (member function or callable taking const T&).
    template <class G>
    ClassBuilder& Property(const std::string& name, G getter) {
        return InstanceProperty<GetterValue<G>>(
            name, MakeGetter(getter), [](lua_State*, T&, int) {}, true);
    }
    // Readable and writable: a getter and a setter (member function or callable taking T&, value).
    template <class G, class S>
    ClassBuilder& Property(const std::string& name, G getter, S setter) {
        return InstanceProperty<GetterValue<G>>(name, MakeGetter(getter),
                                                MakeSetter(Qualified(name), setter), false);
    }

    template <class M, class C>
    ClassBuilder& Field(const std::string& name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        InstanceProperty<M>(name, FieldGetter(member), FieldSetter(Qualified(name), member), false);
        info_.properties.back()->isField = true;
        return Describing(name);
    }
    template <class M, class C>
    ClassBuilder& ReadOnlyField(const std::string& name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        InstanceProperty<M>(
            name, FieldGetter(member), [](lua_State*, T&, int) {}, true);
        info_.properties.back()->isField = true;
        return Describing(name);
    }

    // Static properties: a nullary getter and an optional unary setter.
    template <class G>
    ClassBuilder& StaticProperty(const std::string& name, G getter) {
        return StaticAccessor<std::invoke_result_t<G>>(
            name, StaticGetter(getter), [](lua_State*, int) {}, true);
    }
    template <class G, class S>
    ClassBuilder& StaticProperty(const std::string& name, G getter, S setter) {
        auto s = lua_detail::Normalize(setter);
        using V = lua_detail::FirstParam<decltype(s)>;
        std::string qualified = Qualified(name);
        return StaticAccessor<std::invoke_result_t<G>>(
            name, StaticGetter(getter),
            [s, qualified](lua_State* L, int idx) {
                auto value = lua_detail::PropertyValue<V>(L, idx, qualified);
                s(Param<V>::Pass(value));
            },
            false);
    }
    // A static variable, readable and writable.
    template <class V>
    ClassBuilder& StaticField(const std::string& name, V* variable) {
        std::string qualified = Qualified(name);
        return StaticAccessor<V>(
            name, [variable](lua_State* L) { return PushResult(L, *variable); },
            [variable, qualified](lua_State* L, int idx) {
                *variable = lua_detail::PropertyValue<V>(L, idx, qualified);
            },
            false);
    }
    // A value fixed at registration.
    template <class V>
    ClassBuilder& Constant(const std::string& name, const V& value) {
        velmor::Push(env_.state(), value);
        lua_detail::AddConstant(env_, info_, name);
        info_.constants.push_back({name, &ScriptTypeFor<V>});
        return Describing(name);
    }

    // `Class.Instance`: the one instance of a singleton class, read-only.
    ClassBuilder& Singleton() {
        return StaticProperty("Instance", [] { return T::Instance(); });
    }

    // Lets scripts add this component class to scene objects (see componentFactory).
    ClassBuilder& AddableComponent() {
        static_assert(std::is_base_of_v<Component, T>,
                      "only components can be added to scene objects");
        info_.componentFactory = [](SceneObject& object) -> std::shared_ptr<Component> {
            return object.AddComponent<T>();
        };
        return *this;
    }

    // The registered base class B: its members are reachable on T, and a T passes where a B is
    // expected.
    template <class B>
    ClassBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        ClassInfo* base = env_.FindClass(lua_detail::TypeId<B>());
        if (!base)
            throw LuaError("base class of " + info_.name +
                           " is not registered: " + ShortTypeName(typeid(B)));
        lua_detail::SetBase(env_, info_, *base,
                            [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); });
        return *this;
    }

  private:
    std::string Qualified(const std::string& name) const { return info_.name + "." + name; }
    ClassBuilder& Describing(const std::string& member, std::size_t overload = 0) {
        lastMember_ = member;
        lastOverload_ = overload;
        return *this;
    }
    // The entry of the member registered last, by overload, so that an overload left
    // undescribed keeps its place.
    template <class V>
    V& AtOverload(std::vector<V>& entries) const {
        if (entries.size() <= lastOverload_)
            entries.resize(lastOverload_ + 1);
        return entries[lastOverload_];
    }
    // What a getter returns (member function or callable taking T&).
    template <class G>
    using GetterValue =
        std::invoke_result_t<decltype(lua_detail::Normalize(std::declval<G>())), T&>;

    template <class G>
    static auto MakeGetter(G getter) {
        auto g = lua_detail::Normalize(getter);
        return
            [g](lua_State* L, T& self) -> int { return lua_detail::PushMemberResult(L, g(self)); };
    }
    template <class S>
    static auto MakeSetter(std::string qualified, S setter) {
        auto s = lua_detail::Normalize(setter);
        using V = lua_detail::SecondParam<decltype(s)>;
        return [s, qualified](lua_State* L, T& self, int idx) {
            auto value = lua_detail::PropertyValue<V>(L, idx, qualified);
            s(self, Param<V>::Pass(value));
        };
    }
    template <class M, class C>
    static auto FieldGetter(M C::*member) {
        return [member](lua_State* L, T& self) -> int {
            if constexpr (kIsHostClass<M> && !std::is_base_of_v<Object, M>) {
                lua_detail::PushMember(L, LuaValue<M>::Class(L), &(self.*member), 1);
                return 1;
            } else {
                velmor::Push(L, self.*member);
                return 1;
            }
        };
    }
    template <class M, class C>
    static auto FieldSetter(std::string qualified, M C::*member) {
        return [member, qualified](lua_State* L, T& self, int idx) {
            self.*member = lua_detail::PropertyValue<M>(L, idx, qualified);
        };
    }
    template <class G>
    static auto StaticGetter(G getter) {
        return [getter](lua_State* L) -> int { return PushResult(L, getter()); };
    }

    template <class V, class Get, class Set>
    ClassBuilder& InstanceProperty(const std::string& name, Get get, Set set, bool readOnly) {
        lua_detail::AddProperty(
            env_, info_, name, false,
            std::make_unique<lua_detail::InstanceProperty<T, V, Get, Set>>(
                &info_, Qualified(name), std::move(get), std::move(set), readOnly));
        return Describing(name);
    }
    template <class V, class Get, class Set>
    ClassBuilder& StaticAccessor(const std::string& name, Get get, Set set, bool readOnly) {
        lua_detail::AddProperty(
            env_, info_, name, true,
            std::make_unique<lua_detail::StaticProperty<V, Get, Set>>(
                &info_, Qualified(name), std::move(get), std::move(set), readOnly));
        return Describing(name);
    }

    LuaEnv& env_;
    ClassInfo& info_;
    std::string lastMember_;
    std::size_t lastOverload_ = 0;
};

// Registers the named values of an enumeration:
//   env.Enum<SDKSystem>("SDKSystem").Value("None", SDKSystem::None).Value("Quick",
//   SDKSystem::Quick);
// Scripts read SDKSystem.Quick (an integer) and convert with SDKSystem(3) or SDKSystem("Quick").
template <class E>
class EnumBuilder {
  public:
    EnumBuilder(LuaEnv& env, lua_detail::EnumInfo& info) : env_(env), info_(info) {}
    EnumBuilder& Value(const std::string& name, E value) {
        lua_detail::AddEnumValue(env_, info_, name, static_cast<lua_Integer>(value));
        lastValue_ = name;
        return *this;
    }
    // The one-line text of the value registered last, or of the enumeration before any value.
    EnumBuilder& Doc(std::string text) {
        if (lastValue_.empty())
            info_.description = std::move(text);
        else
            info_.valueDescriptions[lastValue_] = std::move(text);
        return *this;
    }

  private:
    LuaEnv& env_;
    lua_detail::EnumInfo& info_;
    std::string lastValue_;
};

namespace lua_detail {
template <class T>
ClassInfo& RegisterClass(LuaEnv& env, const std::string& name, bool placed) {
    if (ClassInfo* info = env.FindClass(TypeId<T>())) {
        if (info->name != name)
            throw LuaError(ShortTypeName(typeid(T)) + " is already registered as " + info->name);
        return *info;
    }
    auto created = std::make_unique<ClassInfo>();
    created->name = name;
    created->typeId = TypeId<T>();
    created->type = &typeid(T);
    if constexpr (std::is_base_of_v<Object, T>) {
        created->fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
        created->toObject = [](void* p) -> Object* { return static_cast<T*>(p); };
    }
    return CreateClass(env, std::move(created), placed);
}
}  // namespace lua_detail

template <class T>
ClassBuilder<T> LuaEnv::Class(const std::string& name) {
    return ClassBuilder<T>(*this, lua_detail::RegisterClass<T>(*this, name, true));
}

template <class E>
EnumBuilder<E> LuaEnv::Enum(const std::string& name) {
    static_assert(std::is_enum_v<E>);
    int id = lua_detail::TypeId<E>();
    bool known = FindEnum(id) != nullptr;
    lua_detail::EnumInfo& info = AddEnum(id, name);
    if (!known)
        lua_detail::CreateEnumTable(*this, info);
    return EnumBuilder<E>(*this, info);
}

template <class I, class F>
void LuaEnv::Interface(F factory) {
    AddBridgeFactory(lua_detail::TypeId<I>(), [factory](LuaTable table) -> std::shared_ptr<void> {
        std::shared_ptr<I> bridge = factory(std::move(table));
        return bridge;
    });
}

}  // namespace velmor
