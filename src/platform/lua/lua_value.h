#pragma once

#include <lua.hpp>

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/engine/object.h"
#include "platform/lua/class_info.h"

namespace velmor {

// How a C++ type crosses to Lua and back:
//   Push(L, value)    pushes one Lua value;
//   Score(L, idx)     0 when the value at idx does not convert, else 1 (nil
//                     accepted), 2 (converts) or 3 (exact), for overloads;
//   Get(L, idx)       the converted value, or a ConversionError.
// The primary template serves registered host classes, passed by value.
template <class T, class Enable = void>
struct LuaValue {
    static constexpr bool kHostClass = true;
    static const ClassInfo* Class(lua_State* L) {
        return lua_detail::RequireClass(L, lua_detail::TypeId<T>(), typeid(T));
    }
    static void Push(lua_State* L, T value) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            const ClassInfo* cls = Class(L);
            if (cls->valueSize) {
                new (lua_detail::NewValueBox(L, cls)) T(value);
                return;
            }
        }
        auto copy = std::make_shared<T>(std::move(value));
        void* ptr = copy.get();
        if constexpr (std::is_base_of_v<Object, T>)
            lua_detail::PushObject(L, copy.get(), Class(L), std::move(copy));
        else
            lua_detail::PushBox(L, Class(L), ptr, std::move(copy));
    }
    static int Score(lua_State* L, int idx) {
        return lua_detail::ScoreHost(L, idx, Class(L), false);
    }
    static T* Pointer(lua_State* L, int idx, bool nullable) {
        return static_cast<T*>(lua_detail::CheckHost(L, idx, Class(L), nullable));
    }
    static T Get(lua_State* L, int idx) { return *Pointer(L, idx, false); }
};

template <class T>
inline constexpr bool kIsHostClass = requires {
    LuaValue<T>::kHostClass;
};

// A tuple result is several Lua results (PushResult); it is no host class.
template <class... A>
struct LuaValue<std::tuple<A...>> {};
// A host class that lives inside an engine object (a scene object's transform) names that
// object with ownerObject(): scripts' handles on it read as destroyed with that object,
// whoever handed them out.
template <class T>
concept LivesInObject = requires(const T& t) {
    { t.ownerObject() } -> std::convertible_to<Object&>;
};

namespace lua_detail {

// Pushes a pointer to a host object: engine objects by weak handle, as their
// most derived registered class; objects that live in one by a handle tied to it;
// other objects borrowed (the host keeps them alive).
template <class T>
void PushPointer(lua_State* L, T* p) {
    using U = std::remove_cv_t<T>;
    if (!p) {
        lua_pushnil(L);
    } else if constexpr (std::is_base_of_v<Object, U>) {
        PushObject(L, const_cast<U*>(p), LuaValue<U>::Class(L), nullptr);
    } else if constexpr (LivesInObject<U>) {
        PushMemberOf(L, LuaValue<U>::Class(L), const_cast<U*>(p), p->ownerObject());
    } else {
        PushBox(L, LuaValue<U>::Class(L), const_cast<U*>(p), nullptr);
    }
}

template <class T>
void PushShared(lua_State* L, const std::shared_ptr<T>& p) {
    using U = std::remove_cv_t<T>;
    if (!p) {
        lua_pushnil(L);
    } else if constexpr (std::is_base_of_v<Object, U>) {
        // Scripts co-own an engine object only when nobody else does (one they created);
        // objects of the scene stay the scene's.
        std::shared_ptr<void> owner;
        if (p.use_count() == 1)
            owner = std::const_pointer_cast<U>(p);
        PushObject(L, const_cast<U*>(p.get()), LuaValue<U>::Class(L), std::move(owner));
    } else {
        PushBox(L, LuaValue<U>::Class(L), const_cast<U*>(p.get()), std::const_pointer_cast<U>(p));
    }
}

inline bool IsNoneOrNil(lua_State* L, int idx) {
    return lua_type(L, idx) <= LUA_TNIL;
}

}  // namespace lua_detail

template <>
struct LuaValue<bool> {
    static void Push(lua_State* L, bool v) { lua_pushboolean(L, v); }
    static int Score(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TBOOLEAN ? 3 : 0; }
    static int ScoreInfo(const lua_detail::ArgInfo& a) { return a.type == LUA_TBOOLEAN ? 3 : 0; }
    static bool Get(lua_State* L, int idx) {
        if (lua_type(L, idx) != LUA_TBOOLEAN)
            lua_detail::ThrowMismatch(L, idx, "boolean");
        return lua_toboolean(L, idx);
    }
};

// Integers convert only from integral numbers in range: 3.5 never becomes 3.
template <class T>
struct LuaValue<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Push(lua_State* L, T v) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(lua_Integer)) {
            if (v > static_cast<T>(std::numeric_limits<lua_Integer>::max())) {
                lua_pushnumber(L, static_cast<lua_Number>(v));
                return;
            }
        }
        lua_pushinteger(L, static_cast<lua_Integer>(v));
    }
    static bool InRange(lua_Integer v) {
        if constexpr (std::is_unsigned_v<T>) {
            if (v < 0)
                return false;
            return static_cast<std::make_unsigned_t<lua_Integer>>(v) <=
                   std::numeric_limits<T>::max();
        } else {
            return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
        }
    }
    static int Score(lua_State* L, int idx) {
        if (lua_type(L, idx) != LUA_TNUMBER)
            return 0;
        int isInteger = 0;
        lua_Integer v = lua_tointegerx(L, idx, &isInteger);
        return isInteger && InRange(v) ? 3 : 0;
    }
    static int ScoreInfo(const lua_detail::ArgInfo& a) {
        return a.type == LUA_TNUMBER && a.isInteger && InRange(a.integer) ? 3 : 0;
    }
    static T Get(lua_State* L, int idx) {
        if (lua_type(L, idx) != LUA_TNUMBER)
            lua_detail::ThrowMismatch(L, idx, "integer");
        int isInteger = 0;
        lua_Integer v = lua_tointegerx(L, idx, &isInteger);
        if (!isInteger)
            throw lua_detail::ConversionError("integer expected, got non-integral number");
        if (!InRange(v))
            throw lua_detail::ConversionError("integer expected, got out-of-range number");
        return static_cast<T>(v);
    }
};

template <class T>
struct LuaValue<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
    // An integral value prefers an integer overload; other numbers prefer this one.
    static int Score(lua_State* L, int idx) {
        if (lua_type(L, idx) != LUA_TNUMBER)
            return 0;
        int isInteger = 0;
        lua_tointegerx(L, idx, &isInteger);
        return isInteger ? 2 : 3;
    }
    static int ScoreInfo(const lua_detail::ArgInfo& a) {
        return a.type != LUA_TNUMBER ? 0 : a.isInteger ? 2 : 3;
    }
    static T Get(lua_State* L, int idx) {
        if (lua_type(L, idx) != LUA_TNUMBER)
            lua_detail::ThrowMismatch(L, idx, "number");
        return static_cast<T>(lua_tonumber(L, idx));
    }
};

template <>
struct LuaValue<std::string> {
    static void Push(lua_State* L, const std::string& v) { lua_pushlstring(L, v.data(), v.size()); }
    static int Score(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TSTRING ? 3 : 0; }
    static int ScoreInfo(const lua_detail::ArgInfo& a) { return a.type == LUA_TSTRING ? 3 : 0; }
    static std::string Get(lua_State* L, int idx) {
        if (lua_type(L, idx) != LUA_TSTRING)
            lua_detail::ThrowMismatch(L, idx, "string");
        size_t len = 0;
        const char* s = lua_tolstring(L, idx, &len);
        return std::string(s, len);
    }
};

// Valid while the value stays on the Lua stack: for parameters only.
template <>
struct LuaValue<std::string_view> {
    static void Push(lua_State* L, std::string_view v) { lua_pushlstring(L, v.data(), v.size()); }
    static int Score(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TSTRING ? 3 : 0; }
    static int ScoreInfo(const lua_detail::ArgInfo& a) { return a.type == LUA_TSTRING ? 3 : 0; }
    static std::string_view Get(lua_State* L, int idx) {
        if (lua_type(L, idx) != LUA_TSTRING)
            lua_detail::ThrowMismatch(L, idx, "string");
        size_t len = 0;
        const char* s = lua_tolstring(L, idx, &len);
        return std::string_view(s, len);
    }
};

template <>
struct LuaValue<const char*> {
    static void Push(lua_State* L, const char* v) {
        if (v)
            lua_pushstring(L, v);
        else
            lua_pushnil(L);
    }
};

// Byte arrays cross as Lua strings, byte for byte.
template <>
struct LuaValue<std::vector<uint8_t>> {
    static void Push(lua_State* L, const std::vector<uint8_t>& v) {
        lua_pushlstring(L, reinterpret_cast<const char*>(v.data()), v.size());
    }
    static int Score(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TSTRING ? 3 : 0; }
    static int ScoreInfo(const lua_detail::ArgInfo& a) { return a.type == LUA_TSTRING ? 3 : 0; }
    static std::vector<uint8_t> Get(lua_State* L, int idx) {
        if (lua_type(L, idx) != LUA_TSTRING)
            lua_detail::ThrowMismatch(L, idx, "string");
        size_t len = 0;
        const auto* s = reinterpret_cast<const uint8_t*>(lua_tolstring(L, idx, &len));
        return std::vector<uint8_t>(s, s + len);
    }
};

namespace lua_detail {

// Named values of a registered enumeration, for conversion from names.
struct EnumInfo {
    std::string name;
    std::map<std::string, lua_Integer, std::less<>> byName;
    std::map<lua_Integer, std::string> byValue;
    int valuesRef = LUA_NOREF;  // the table of named values
    // One-line texts for the generated reference.
    std::string description;
    std::map<std::string, std::string> valueDescriptions;
};
const EnumInfo* FindEnum(lua_State* L, int typeId);

}  // namespace lua_detail

// Enumerations cross as integers and convert from an integer or a value name.
template <class T>
struct LuaValue<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Push(lua_State* L, T v) { lua_pushinteger(L, static_cast<lua_Integer>(v)); }
    static std::optional<T> Convert(lua_State* L, int idx) {
        const lua_detail::EnumInfo* info = lua_detail::FindEnum(L, lua_detail::TypeId<T>());
        if (lua_type(L, idx) == LUA_TSTRING) {
            if (!info)
                return std::nullopt;
            auto it = info->byName.find(std::string_view(lua_tostring(L, idx)));
            if (it == info->byName.end())
                return std::nullopt;
            return static_cast<T>(it->second);
        }
        if (lua_type(L, idx) != LUA_TNUMBER)
            return std::nullopt;
        int isInteger = 0;
        lua_Integer v = lua_tointegerx(L, idx, &isInteger);
        if (!isInteger || (info && !info->byValue.count(v)))
            return std::nullopt;
        return static_cast<T>(v);
    }
    static int Score(lua_State* L, int idx) { return Convert(L, idx) ? 3 : 0; }
    static T Get(lua_State* L, int idx) {
        if (auto v = Convert(L, idx))
            return *v;
        const lua_detail::EnumInfo* info = lua_detail::FindEnum(L, lua_detail::TypeId<T>());
        lua_detail::ThrowMismatch(L, idx, info ? info->name + " value" : "integer");
    }
};

template <class T>
struct LuaValue<std::optional<T>> {
    static void Push(lua_State* L, const std::optional<T>& v) {
        if (v)
            LuaValue<T>::Push(L, *v);
        else
            lua_pushnil(L);
    }
    static int Score(lua_State* L, int idx) {
        return lua_detail::IsNoneOrNil(L, idx) ? 1 : LuaValue<T>::Score(L, idx);
    }
    static std::optional<T> Get(lua_State* L, int idx) {
        if (lua_detail::IsNoneOrNil(L, idx))
            return std::nullopt;
        return LuaValue<T>::Get(L, idx);
    }
};

// Shared host objects; for an interface with a registered bridge factory a
// Lua table converts too, through the factory.
template <class T>
struct LuaValue<std::shared_ptr<T>> {
    using U = std::remove_cv_t<T>;
    static void Push(lua_State* L, const std::shared_ptr<T>& p) {
        if constexpr (std::is_polymorphic_v<U>) {
            if (auto* bridge = dynamic_cast<const lua_detail::BridgeBase*>(p.get())) {
                bridge->PushTable(L);
                return;
            }
        }
        lua_detail::PushShared(L, p);
    }
    static int Score(lua_State* L, int idx) {
        if (lua_detail::IsNoneOrNil(L, idx))
            return 1;
        if (lua_type(L, idx) == LUA_TTABLE)
            return lua_detail::HasBridge(L, lua_detail::TypeId<U>()) ? 3 : 0;
        if (!lua_detail::FindClass(L, lua_detail::TypeId<U>()))
            return 0;
        return lua_detail::ScoreHost(L, idx, LuaValue<U>::Class(L), true);
    }
    static std::shared_ptr<T> Get(lua_State* L, int idx) {
        if (lua_detail::IsNoneOrNil(L, idx))
            return nullptr;
        if (lua_type(L, idx) == LUA_TTABLE) {
            auto bridged = lua_detail::MakeBridge(L, idx, lua_detail::TypeId<U>());
            if (!bridged)
                lua_detail::ThrowMismatch(L, idx, ShortTypeName(typeid(U)));
            return std::static_pointer_cast<U>(bridged);
        }
        const ClassInfo* cls = lua_detail::FindClass(L, lua_detail::TypeId<U>());
        if (!cls)
            lua_detail::ThrowMismatch(L, idx, ShortTypeName(typeid(U)));
        auto* raw = static_cast<U*>(lua_detail::CheckHost(L, idx, cls, true));
        if (!raw)
            return nullptr;
        return std::shared_ptr<T>(lua_detail::ShareHost(L, idx, raw), raw);
    }
};

// Handles on engine objects: null once the object is destroyed.
template <class T>
struct LuaValue<Ref<T>> {
    static void Push(lua_State* L, const Ref<T>& r) { lua_detail::PushPointer(L, r.get()); }
    static int Score(lua_State* L, int idx) {
        return lua_detail::ScoreHost(L, idx, LuaValue<T>::Class(L), true);
    }
    static Ref<T> Get(lua_State* L, int idx) {
        if (lua_detail::IsNoneOrNil(L, idx))
            return nullptr;
        lua_detail::HostBox* box = lua_detail::ToBox(L, idx);
        if (box && !box->Alive())
            return nullptr;
        T* raw = LuaValue<T>::Pointer(L, idx, true);
        if (!raw)
            return nullptr;
        return Ref<T>(std::shared_ptr<T>(lua_detail::ShareHost(L, idx, raw), raw));
    }
};

// Host collections are host objects with their own methods (lua_collections.h).
template <class T, class A>
struct LuaValue<std::vector<T, A>, std::enable_if_t<!std::is_same_v<T, uint8_t>>>;
template <class K, class V, class C, class A>
struct LuaValue<std::map<K, V, C, A>>;
template <class K, class V, class H, class E, class A>
struct LuaValue<std::unordered_map<K, V, H, E, A>>;

// How a parameter of type P is read: host classes by reference or pointer,
// everything else by value.
template <class P, class Enable = void>
struct Param {
    using D = std::remove_cvref_t<P>;
    using Stored = D;
    static int Score(lua_State* L, int idx, const lua_detail::ArgInfo* info) {
        if constexpr (requires { LuaValue<D>::ScoreInfo(*info); }) {
            if (info)
                return LuaValue<D>::ScoreInfo(*info);
        }
        return LuaValue<D>::Score(L, idx);
    }
    static Stored Get(lua_State* L, int idx) { return LuaValue<D>::Get(L, idx); }
    static P Pass(Stored& s) {
        if constexpr (std::is_lvalue_reference_v<P>)
            return s;
        else
            return std::move(s);
    }
};

template <class U>
struct Param<U&, std::enable_if_t<kIsHostClass<std::remove_cv_t<U>>>> {
    using D = std::remove_cv_t<U>;
    using Stored = D*;
    static int Score(lua_State* L, int idx, const lua_detail::ArgInfo*) {
        return LuaValue<D>::Score(L, idx);
    }
    static Stored Get(lua_State* L, int idx) { return LuaValue<D>::Pointer(L, idx, false); }
    static U& Pass(Stored s) { return *s; }
};

template <class U>
struct Param<U*, std::enable_if_t<kIsHostClass<std::remove_cv_t<U>>>> {
    using D = std::remove_cv_t<U>;
    using Stored = D*;
    static int Score(lua_State* L, int idx, const lua_detail::ArgInfo*) {
        return lua_detail::ScoreHost(L, idx, LuaValue<D>::Class(L), true);
    }
    // A destroyed engine object arrives as null, like the handle it is.
    static Stored Get(lua_State* L, int idx) {
        lua_detail::HostBox* box = lua_detail::ToBox(L, idx);
        if (box && !box->Alive())
            return nullptr;
        return LuaValue<D>::Pointer(L, idx, true);
    }
    static U* Pass(Stored s) { return s; }
};

// Pushes a result: host pointers and references by handle, values by LuaValue.
template <class R>
int PushResult(lua_State* L, R&& r) {
    using D = std::remove_cvref_t<R>;
    if constexpr (std::is_pointer_v<D> &&
                  kIsHostClass<std::remove_cv_t<std::remove_pointer_t<D>>>) {
        lua_detail::PushPointer(L, r);
        return 1;
    } else if constexpr (std::is_lvalue_reference_v<R> && kIsHostClass<D>) {
        lua_detail::PushPointer(L, &r);
        return 1;
    } else if constexpr (requires { std::tuple_size<D>::value; } && !kIsHostClass<D>) {
        luaL_checkstack(L, std::tuple_size_v<D>, "too many results");
        std::apply([L](auto&&... v) { (PushResult(L, v), ...); }, r);
        return static_cast<int>(std::tuple_size_v<D>);
    } else {
        LuaValue<D>::Push(L, std::forward<R>(r));
        return 1;
    }
}

// Pushes a value as a value: host objects are copied, host pointers go by
// handle, character arrays as strings.
template <class T>
void Push(lua_State* L, const T& value) {
    if constexpr (std::is_array_v<T>) {
        lua_pushstring(L, value);
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        lua_pushnil(L);
    } else if constexpr (std::is_pointer_v<T> &&
                         kIsHostClass<std::remove_cv_t<std::remove_pointer_t<T>>>) {
        lua_detail::PushPointer(L, value);
    } else {
        LuaValue<T>::Push(L, value);
    }
}

}  // namespace velmor
