/*
 * Maps C++ types to the ScriptType trees that describe them to scripts. ScriptTypeFor drops
 * references and const, settles pointers and arrays itself and passes what remains to TypeShape.
 * The container, smart pointer and std::function specialisations call ScriptTypeFor again for the
 * types they hold, so nesting such as a map of lists is described to its full depth.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/engine/object.h"
#include "platform/lua/class_info.h"
#include "platform/lua/lua_ref.h"
#include "platform/lua/lua_value.h"
#include "platform/lua/script_type.h"

namespace velmor {

// Declared ahead of its definition because the TypeShape specialisations below call it, while it
// in turn relies on them.
template <class T>
ScriptType ScriptTypeFor();

namespace lua_detail {

// Sets only the kind and parts; a caller building a Class, Enum or Named type must fill in typeId
// or text itself.
inline ScriptType Shape(ScriptType::Kind kind, std::vector<ScriptType> parts = {}) {
    ScriptType type;
    type.kind = kind;
    type.parts = std::move(parts);
    return type;
}

// Marks the outermost type only: for an optional list of integers the list may be nil, but its
// element type stays as it was.
inline ScriptType Nullable(ScriptType type) {
    type.nullable = true;
    return type;
}

// The type of a plain (decayed, non-pointer) C++ type. A LuaValue that converts something
// the bridge cannot name says how scripts write it with `static constexpr const char*
// kScriptType`.
template <class T, class Enable = void>
struct TypeShape {
    static ScriptType Get() {
        using Kind = ScriptType::Kind;
        if constexpr (std::is_void_v<T>) {
            return Shape(Kind::Nil);
        } else if constexpr (std::is_same_v<T, bool>) {
            // Tested before the integral case, because std::is_integral_v is true for bool as well
            // and would report it as Integer.
            return Shape(Kind::Boolean);
        } else if constexpr (std::is_integral_v<T>) {
            return Shape(Kind::Integer);
        } else if constexpr (std::is_floating_point_v<T>) {
            return Shape(Kind::Number);
        } else if constexpr (std::is_enum_v<T>) {
            ScriptType type = Shape(Kind::Enum);
            type.typeId = TypeId<T>();
            return type;
        } else if constexpr (std::is_same_v<T, std::string> ||
                             std::is_same_v<T, std::string_view> ||
                             std::is_same_v<T, std::vector<uint8_t>>) {
            // Byte vectors get here because the list specialisation below excludes uint8_t
            // elements; scripts see them as strings, not as lists of integers.
            return Shape(Kind::String);
        } else if constexpr (requires { LuaValue<T>::kScriptType; }) {
            ScriptType type = Shape(Kind::Named);
            // Comes before the host class test, so a type that has both is written with its own
            // kScriptType text.
            type.text = LuaValue<T>::kScriptType;
            return type;
        } else if constexpr (kIsHostClass<T>) {
            ScriptType type = Shape(Kind::Class);
            // A class held by value is not nullable; the pointer, shared_ptr and Ref forms add
            // that flag around this result.
            type.typeId = TypeId<T>();
            return type;
        } else {
            return Shape(Kind::Any);
        }
    }
};

template <class T>
struct TypeShape<std::optional<T>> {
    static ScriptType Get() { return Nullable(ScriptTypeFor<T>()); }
};
template <class T>
struct TypeShape<std::shared_ptr<T>> {
    static ScriptType Get() { return Nullable(ScriptTypeFor<T>()); }
};
template <class T>
struct TypeShape<Ref<T>> {
    static ScriptType Get() { return Nullable(ScriptTypeFor<T>()); }
};
// The condition keeps this specialisation from taking std::vector<uint8_t>, which the primary
// template reports as a String.
template <class T, class A>
struct TypeShape<std::vector<T, A>, std::enable_if_t<!std::is_same_v<T, uint8_t>>> {
    static ScriptType Get() { return Shape(ScriptType::Kind::List, {ScriptTypeFor<T>()}); }
};
template <class K, class V, class C, class A>
struct TypeShape<std::map<K, V, C, A>> {
    static ScriptType Get() {
        return Shape(ScriptType::Kind::Map, {ScriptTypeFor<K>(), ScriptTypeFor<V>()});
    }
};
template <class K, class V, class H, class E, class A>
struct TypeShape<std::unordered_map<K, V, H, E, A>> {
    static ScriptType Get() {
        return Shape(ScriptType::Kind::Map, {ScriptTypeFor<K>(), ScriptTypeFor<V>()});
    }
};
template <class R, class... A>
struct TypeShape<std::function<R(A...)>> {
    static ScriptType Get() {
        // The result always takes the first slot, even when it is void: bool(int, float) gives
        // Boolean, Integer, Number, and void() gives a single Nil. Empty parts therefore remain
        // free to mean a function of unknown signature, as for LuaFunction.
        return Shape(ScriptType::Kind::Function, {ScriptTypeFor<R>(), ScriptTypeFor<A>()...});
    }
};
template <class... A>
struct TypeShape<std::tuple<A...>> {
    // Each tuple element becomes one result in order, so a tuple of int and std::string gives
    // Integer, then String.
    static ScriptType Get() { return Shape(ScriptType::Kind::Results, {ScriptTypeFor<A>()...}); }
};
template <>
struct TypeShape<LuaRef> {
    static ScriptType Get() { return Shape(ScriptType::Kind::Any); }
};
template <>
struct TypeShape<LuaTable> {
    static ScriptType Get() { return Shape(ScriptType::Kind::Table); }
};
template <>
struct TypeShape<LuaFunction> {
    static ScriptType Get() { return Shape(ScriptType::Kind::Function); }
};
// A class table (`obj:AddComponent(SomeClass)`).
template <>
struct TypeShape<ClassInfo> {
    static ScriptType Get() { return Shape(ScriptType::Kind::Table); }
};

}  // namespace lua_detail

// The script type of any parameter, result or field type: references and const are looked
// through, a pointer to a host object may be nil.
template <class T>
ScriptType ScriptTypeFor() {
    using D = std::remove_cvref_t<T>;
    using Pointee = std::remove_cv_t<std::remove_pointer_t<std::decay_t<D>>>;
    // Character pointers and arrays (a constant "text") are strings.
    if constexpr ((std::is_pointer_v<D> || std::is_array_v<D>)&&std::is_same_v<Pointee, char>) {
        // Pointee is taken after decay, which turns an array into a pointer, so both const char*
        // and char[5] come down to char. This must precede the two cases below, which would make
        // them Any or a nullable Integer.
        return lua_detail::Shape(ScriptType::Kind::String);
    } else if constexpr (std::is_array_v<D>) {
        return lua_detail::Shape(ScriptType::Kind::Any);
    } else if constexpr (std::is_pointer_v<D>) {
        // Removes one pointer level and starts over, so const on the pointee is dropped by the
        // next call.
        return lua_detail::Nullable(ScriptTypeFor<std::remove_pointer_t<D>>());
    } else {
        return lua_detail::TypeShape<D>::Get();
    }
}

}  // namespace velmor
