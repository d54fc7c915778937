#pragma once

#include <lua.hpp>

#include <nlohmann/json.hpp>

namespace velmor {

// JSON text for scripts, and its conversion to and from Lua values. Tables whose keys are
// 1 to n become arrays (an empty table an empty object), other tables objects with their
// keys in sorted order; host objects become objects of their fields, host lists arrays and
// host maps objects. null becomes nil. Errors say what could not be converted, and where the
// text is not JSON.
class LuaJson {
  public:
    // Json.ToJson(value [, pretty]): the text.
    static int ToJson(lua_State* L);
    // Json.FromJson(text [, Class]): a table, or a new object of the class filled from the
    // text's object (absent keys keep their defaults, keys that are no field are skipped).
    static int FromJson(lua_State* L);

    static nlohmann::ordered_json Read(lua_State* L, int idx);
    static void Push(lua_State* L, const nlohmann::ordered_json& json);
    // Sets the fields of the host object at idx from the keys of the JSON object.
    static void Fill(lua_State* L, int idx, const nlohmann::ordered_json& json);
};

}  // namespace velmor
