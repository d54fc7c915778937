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
        .Constructor([](std::optional<IntList> from) { return from.value_or(IntList{}); },
                     Defaults(std::optional<IntList>()))
        .Method("Sort", [](IntList& list) { std::sort(list.begin(), list.end()); })
        .Method("Reverse", [](IntList& list) { std::reverse(list.begin(), list.end()); })
        .Method("IndexOf", [](const IntList& list, int value) -> int64_t {
            auto it = std::find(list.begin(), list.end(), value);
            return it == list.end() ? -1 : it - list.begin();
        });
}

}  // namespace velmor
