#include <algorithm>
#include <vector>

#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

// A host list of integers that scripts make themselves (IntList() or IntList({1, 2})), with
// the methods of every host list.
void RegisterIntList(LuaEnv& env) {
    using IntList = std::vector<int>;
    ClassInfo& info = lua_detail::RegisterClass<IntList>(env, "IntList", true);
    lua_detail::RegisterList<IntList>(env, info);
    ClassBuilder<IntList>(env, info)
        .Doc("A list of integers that scripts make themselves, with the methods of every list.")
        .Constructor([](std::optional<IntList> from) { return from.value_or(IntList{}); },
                     Defaults(std::optional<IntList>()))
        .Doc("An empty list, or a copy of the list or table of integers given.")
        .Method("Sort", [](IntList& list) { std::sort(list.begin(), list.end()); })
        .Doc("Sorts the list, smallest first.")
        .Method("Reverse", [](IntList& list) { std::reverse(list.begin(), list.end()); })
        .Doc("Reverses the order of the list.")
        .Method("IndexOf",
                [](const IntList& list, int value) -> int64_t {
                    auto it = std::find(list.begin(), list.end(), value);
                    return it == list.end() ? -1 : it - list.begin();
                })
        .Doc("The index (from 0) of the first element equal to the value, or -1.");
}

}  // namespace velmor
