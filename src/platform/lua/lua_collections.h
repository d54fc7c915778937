/*
 * Makes std::vector and the standard maps usable from Lua by generating, per container type, a
 * host class whose methods work straight on the C++ container. Classes come into being on demand:
 * the LuaValue conversions and the self check both ask CollectionClass, which looks the type up in
 * the state's LuaEnv and registers it if it is not there yet. The steps of pairs fetch the
 * container anew through CollectionSelf, and an enumerator keeps a position or a copied entry, so
 * no C++ iterator survives from one step to the next. Get in the conversions copies the container,
 * while Pointer gives access to the one the script holds.
 */
#pragma once

#include <lua.hpp>

#include <algorithm>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/lua/class_builder.h"
#include "platform/lua/lua_value.h"

// Host collections as host objects. Lists (std::vector) offer Count, Get(i),
// Set(i, v), Add(v), RemoveAt(i), Remove(v), Contains(v), Clear(), #list and
// pairs(list), with indices from 0 as on the host. Maps (std::map,
// std::unordered_map) offer Count, Get(k) (nil when absent), Set(k, v),
// Add(k, v), Remove(k), Contains(k), ContainsKey(k), Clear(), #map and pairs(map).
// A Lua table converts to a list parameter or field, element by element.
namespace velmor {
namespace lua_detail {

// Declared ahead because CollectionSelf needs it, while its definition needs the Register
// functions, which in turn install callbacks built on CollectionSelf.
template <class C>
const ClassInfo* CollectionClass(lua_State* L);

[[noreturn]] inline void ThrowIndex(lua_Integer index, size_t count) {
    throw LuaError("index " + std::to_string(index) + " out of range (count " +
                   std::to_string(count) + ")");
}

// Turns a script index into a vector position or throws. With 3 elements it accepts 0 to 2, and
// with allowEnd also 3, the position Insert uses to append; an empty list accepts nothing but 0
// with allowEnd.
template <class C>
size_t CheckIndex(const C& c, lua_Integer index, bool allowEnd = false) {
    if (index < 0 || static_cast<size_t>(index) > c.size() ||
        (!allowEnd && static_cast<size_t>(index) == c.size()))
        ThrowIndex(index, c.size());
    return static_cast<size_t>(index);
}

// The cast from an untyped pointer relies on the check against the class of exactly this C, so
// every callback here must be instantiated with the same C it is registered for.
template <class C>
C& CollectionSelf(lua_State* L) {
    return *static_cast<C*>(CheckSelf(L, CollectionClass<C>(L), "collection"));
}

template <class C>
int CollectionLength(lua_State* L) {
    return Protect(L, [L] {
        lua_pushinteger(L, static_cast<lua_Integer>(CollectionSelf<C>(L).size()));
        return 1;
    });
}

// One step of pairs over a list: takes the previous index (nil at the start) and gives back the
// next index and its element. The index is the loop's control value, so an element that converts
// to nil does not end the loop.
template <class C>
int ListNext(lua_State* L) {
    return Protect(L, [L] {
        C& list = CollectionSelf<C>(L);
        // The size is read afresh at each step, so elements appended during the loop are visited.
        // Removing the current element shifts the rest: after RemoveAt(0) in the first step of {a,
        // b, c}, the next index 1 yields c and b is passed over.
        lua_Integer next = lua_isnil(L, 2) ? 0 : lua_tointeger(L, 2) + 1;
        if (next < 0 || static_cast<size_t>(next) >= list.size())
            return 0;
        lua_pushinteger(L, next);
        return 1 + PushResult(L, list[static_cast<size_t>(next)]);
    });
}

// One step of pairs over a map: finds the previous key again and moves one entry on. That costs a
// lookup per step but holds no iterator that an erase or a rehash could invalidate.
template <class C>
int MapNext(lua_State* L) {
    return Protect(L, [L] {
        C& map = CollectionSelf<C>(L);
        auto it = map.begin();
        if (!lua_isnil(L, 2)) {
            it = map.find(Param<typename C::key_type>::Get(L, 2));
            // If the loop body removed the current key, the search gives end() and the loop
            // finishes early. The test also keeps end() from being incremented.
            if (it != map.end())
                ++it;
        }
        if (it == map.end())
            return 0;
        PushResult(L, it->first);
        return 1 + PushResult(L, it->second);
    });
}

// Returns the triple a generic for expects: the step function, the collection as its fixed
// argument and nil as the first control value, which both step functions read as the start.
template <class C, lua_CFunction Next>
int CollectionPairs(lua_State* L) {
    lua_pushcfunction(L, Next);
    lua_pushvalue(L, 1);
    lua_pushnil(L);
    return 3;
}

// What a collection's GetEnumerator hands out: MoveNext() steps to the next element and
// answers whether there is one, Current is that element (a map entry's value), Key its index
// or key, Reset() starts over. It keeps the collection alive.
template <class C>
struct CollectionEnumerator {
    std::shared_ptr<C> collection;
    // Empty before the first MoveNext. After the end it holds a position past the last element, so
    // readers must test ended as well.
    std::optional<size_t> index;                  // lists: the current position
    // Being a copy, it stays readable when the map changes or drops the entry; a new value set for
    // the key is not seen through it.
    std::optional<typename C::value_type> entry;  // maps: a copy of the current entry
    bool ended = false;
};

[[noreturn]] inline void ThrowNoCurrent() {
    throw LuaError("Enumerator.Current is read before MoveNext or after the end");
}

// Advances and reports whether an element is there. For a list of 2 the index goes from empty to
// 0, 1 and then 2, where ended is set and the answer is false.
template <class C>
bool MoveNext(CollectionEnumerator<C>& e) {
    // The end is final until Reset, even if elements are added afterwards.
    if (e.ended)
        return false;
    // A container without a mapped_type counts as a list; the same test picks the branch in
    // RegisterEnumerator and CollectionClass.
    constexpr bool isList = !requires {
        typename C::mapped_type;
    };
    if constexpr (isList) {
        size_t next = e.index ? *e.index + 1 : 0;
        e.index = next;
        e.ended = next >= e.collection->size();
    } else {
        auto it = e.collection->begin();
        if (e.entry) {
            // The copied key finds the place again. If that key has been removed meanwhile, the
            // enumeration ends here.
            it = e.collection->find(e.entry->first);
            if (it != e.collection->end())
                ++it;
        }
        e.ended = it == e.collection->end();
        if (e.ended)
            e.entry.reset();
        else
            e.entry.emplace(*it);
    }
    return !e.ended;
}

// Registers the enumerator class that belongs to C. GetEnumerator pushes objects of this class, so
// both list and map registration call this before they add that method.
template <class C>
void RegisterEnumerator(LuaEnv& env) {
    using E = CollectionEnumerator<C>;
    constexpr bool isList = !requires {
        typename C::mapped_type;
    };
    ClassBuilder<E> b(env, RegisterClass<E>(env, "Enumerator", false));
    b.Method("MoveNext", [](E& e) { return MoveNext(e); }).Method("Reset", [](E& e) {
        // All three fields must go back together: a leftover index or entry would make MoveNext
        // continue from there, and a leftover ended would make it refuse.
        e.index.reset();
        e.entry.reset();
        e.ended = false;
    });
    if constexpr (isList) {
        // The explicit return type gives a value rather than a reference into the vector; for
        // std::vector<bool> it also turns the proxy into a plain bool.
        b.Property("Current", [](const E& e) -> typename C::value_type {
             if (e.ended || !e.index)
                 ThrowNoCurrent();
             return (*e.collection)[*e.index];
         }).Property("Key", [](const E& e) -> lua_Integer {
            if (e.ended || !e.index)
                ThrowNoCurrent();
            return static_cast<lua_Integer>(*e.index);
        });
    } else {
        // One test is enough for maps, because MoveNext empties the entry at the end, so it is
        // empty both before the start and after the end.
        b.Property("Current", [](const E& e) -> typename C::mapped_type {
             if (!e.entry)
                 ThrowNoCurrent();
             return e.entry->second;
         }).Property("Key", [](const E& e) -> typename C::key_type {
            if (!e.entry)
                ThrowNoCurrent();
            return e.entry->first;
        });
    }
}

template <class C>
int GetEnumerator(lua_State* L) {
    return Protect(L, [L] {
        C& collection = CollectionSelf<C>(L);
        // A collection the host lends keeps living with the host; the enumerator borrows it.
        std::shared_ptr<C> shared(ShareHost(L, 1, &collection), &collection);
        // Starts with no position, so the script has to call MoveNext before it reads Current or
        // Key.
        CollectionEnumerator<C> enumerator;
        enumerator.collection = std::move(shared);
        LuaValue<CollectionEnumerator<C>>::Push(L, std::move(enumerator));
        return 1;
    });
}

// Fills the class of a vector type. Each method that takes an index passes it through CheckIndex
// before touching the vector, so a bad index throws and leaves the list as it was.
template <class C>
void RegisterList(LuaEnv& env, ClassInfo& info) {
    using T = typename C::value_type;
    ClassBuilder<C> b(env, info);
    // Get returns T by value, so what the script receives does not refer into the vector's
    // storage, which a later Add may reallocate.
    b.Property("Count", [](const C& c) { return c.size(); })
        .Doc("The number of elements.")
        .Method("Get", [](C& c, lua_Integer i) -> T { return c[CheckIndex(c, i)]; })
        .Doc("The element at the index, counted from 0.")
        .Method("Set", [](C& c, lua_Integer i, T v) { c[CheckIndex(c, i)] = std::move(v); })
        .Doc("Replaces the element at the index, counted from 0.")
        .Method("Add", [](C& c, T v) { c.push_back(std::move(v)); })
        .Doc("Appends the value at the end.")
        .Method("Insert", [](C& c, lua_Integer i,
                             T v) { c.insert(c.begin() + CheckIndex(c, i, true), std::move(v)); })
        .Doc("Inserts the value before the index, counted from 0 (Count appends).")
        .Method("RemoveAt", [](C& c, lua_Integer i) { c.erase(c.begin() + CheckIndex(c, i)); })
        .Doc("Removes the element at the index, counted from 0.")
        .Method("Clear", [](C& c) { c.clear(); })
        .Doc("Removes every element.");
    // Contains and Remove need operator==, so lists of element types without it simply lack these
    // two methods.
    if constexpr (std::equality_comparable<T>) {
        b.Method("Contains",
                 [](C& c, const T& v) { return std::find(c.begin(), c.end(), v) != c.end(); })
            .Doc("Whether an element equals the value.")
            .Method("Remove",
                    [](C& c, const T& v) {
                        // Just the first match goes: Remove(4) on {4, 7, 4} leaves {7, 4}.
                        auto it = std::find(c.begin(), c.end(), v);
                        if (it == c.end())
                            return false;
                        c.erase(it);
                        return true;
                    })
            .Doc("Removes the first element equal to the value; whether there was one.");
    }
    info.collection = ClassInfo::Collection::List;
    RegisterEnumerator<C>(env);
    b.RawMethod("GetEnumerator", &GetEnumerator<C>).Doc("An enumerator over the elements.");
    SetMetamethod(env, info, "__len", &CollectionLength<C>);
    SetMetamethod(env, info, "__pairs", &CollectionPairs<C, &ListNext<C>>);
}

// Fills the class of a map type. The ordered and the hashed map share this code because it uses
// only operations both have.
template <class C>
void RegisterMap(LuaEnv& env, ClassInfo& info) {
    using K = typename C::key_type;
    using V = typename C::mapped_type;
    auto contains = [](C& c, const K& k) { return c.find(k) != c.end(); };
    info.collection = ClassInfo::Collection::Map;
    RegisterEnumerator<C>(env);
    ClassBuilder<C>(env, info)
        .RawMethod("GetEnumerator", &GetEnumerator<C>)
        .Doc("An enumerator over the entries.")
        .Property("Count", [](const C& c) { return c.size(); })
        .Doc("The number of entries.")
        .Method("Get",
                [](C& c, const K& k) -> std::optional<V> {
                    auto it = c.find(k);
                    if (it == c.end())
                        return std::nullopt;
                    return it->second;
                })
        .Doc("The value of the key, or nil.")
        .Method("Set", [](C& c, K k, V v) { c.insert_or_assign(std::move(k), std::move(v)); })
        .Doc("Gives the key the value, replacing any it had.")
        .Method("Add",
                [](C& c, K k, V v) {
                    // emplace leaves a present entry untouched and reports false, so a failed Add
                    // does not change the stored value.
                    if (!c.emplace(std::move(k), std::move(v)).second)
                        throw LuaError("the key is already present");
                })
        .Doc("Adds the key with the value; an error if the key is present.")
        .Method("Remove", [](C& c, const K& k) { return c.erase(k) > 0; })
        .Doc("Removes the key; whether it was present.")
        .Method("Contains", contains)
        .Doc("Whether the key is present.")
        .Method("ContainsKey", contains)
        .Doc("Whether the key is present.")
        .Method("Clear", [](C& c) { c.clear(); })
        .Doc("Removes every entry.");
    SetMetamethod(env, info, "__len", &CollectionLength<C>);
    SetMetamethod(env, info, "__pairs", &CollectionPairs<C, &MapNext<C>>);
}

// Gives the class of C in this state, registering it when the lookup finds none. The registry
// belongs to the LuaEnv, so two states each have their own ClassInfo for the same C++ type.
template <class C>
const ClassInfo* CollectionClass(lua_State* L) {
    LuaEnv& env = LuaEnv::From(L);
    if (ClassInfo* info = env.FindClass(TypeId<C>()))
        return info;
    constexpr bool isList = !requires {
        typename C::mapped_type;
    };
    ClassInfo& info = RegisterClass<C>(env, isList ? "List" : "Map", false);
    if constexpr (isList)
        RegisterList<C>(env, info);
    else
        RegisterMap<C>(env, info);
    return &info;
}

// The conversions lists and maps have in common. A pushed container becomes a new object that
// shares nothing with the caller's variable, so changes the script makes do not reach the original
// container.
template <class C>
struct CollectionValue {
    static constexpr bool kHostClass = true;
    static const ClassInfo* Class(lua_State* L) { return CollectionClass<C>(L); }
    static void Push(lua_State* L, C value) {
        auto owned = std::make_shared<C>(std::move(value));
        // Taken before the call, because owned is moved from among the same call's arguments.
        void* ptr = owned.get();
        PushBox(L, Class(L), ptr, std::move(owned));
    }
    static C* Pointer(lua_State* L, int idx, bool nullable) {
        return static_cast<C*>(CheckHost(L, idx, Class(L), nullable));
    }
};

}  // namespace lua_detail

// Vectors of uint8_t are left out, so this list class does not apply to them.
template <class T, class A>
struct LuaValue<std::vector<T, A>, std::enable_if_t<!std::is_same_v<T, uint8_t>>>
    : lua_detail::CollectionValue<std::vector<T, A>> {
    using C = std::vector<T, A>;
    // A table gets its score without a look at its elements; one that does not convert shows up
    // only in Get.
    static int Score(lua_State* L, int idx) {
        if (lua_type(L, idx) == LUA_TTABLE)
            return 2;
        return lua_detail::ScoreHost(L, idx, lua_detail::CollectionClass<C>(L), false);
    }
    // Copies a host list, or builds a new one from a table. Lua's element i lands at index i - 1,
    // so {5, 6} gives 5 at 0 and 6 at 1.
    static C Get(lua_State* L, int idx) {
        if (lua_type(L, idx) != LUA_TTABLE)
            return *lua_detail::CollectionValue<C>::Pointer(L, idx, false);
        C list;
        // The raw length and raw reads bypass metamethods. A table with holes has no single
        // defined length, so it may convert only in part.
        auto count = static_cast<lua_Integer>(lua_rawlen(L, idx));
        for (lua_Integer i = 1; i <= count; ++i) {
            lua_rawgeti(L, idx, i);
            try {
                list.push_back(LuaValue<T>::Get(L, -1));
            } catch (const lua_detail::ConversionError& e) {
                lua_pop(L, 1);
                // Nested lists add one prefix per level: a failure in element 1 of the table at
                // element 2 reads "element 2: element 1: ...".
                throw lua_detail::ConversionError("element " + std::to_string(i) + ": " + e.what());
            }
            // Popping each element keeps the stack level, so a negative idx still names the table
            // in the next round.
            lua_pop(L, 1);
        }
        return list;
    }
};

namespace lua_detail {
// Maps convert only from a host map object; a plain Lua table is not turned into one. Get returns
// a copy.
template <class M>
struct MapValue : CollectionValue<M> {
    static int Score(lua_State* L, int idx) {
        return ScoreHost(L, idx, CollectionClass<M>(L), false);
    }
    static M Get(lua_State* L, int idx) { return *CollectionValue<M>::Pointer(L, idx, false); }
};
}  // namespace lua_detail

template <class K, class V, class C, class A>
struct LuaValue<std::map<K, V, C, A>> : lua_detail::MapValue<std::map<K, V, C, A>> {};
template <class K, class V, class H, class E, class A>
struct LuaValue<std::unordered_map<K, V, H, E, A>>
    : lua_detail::MapValue<std::unordered_map<K, V, H, E, A>> {};

}  // namespace velmor
