#include "platform/lua/lua_bindings.h"
#include "platform/lua/lua_json.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterJson(LuaEnv& env) {
    env.Class<LuaJson>("Json")
        .Doc("JSON text to and from script values: tables, host objects, lists and maps.")
        .RawStaticMethod("ToJson", &LuaJson::ToJson)
        .Doc("The JSON text of a value; indented when the second argument is true.")
        .RawStaticMethod("FromJson", &LuaJson::FromJson)
        .Doc("The value of the JSON text, or a new object of the given class filled from it.");
}

}  // namespace velmor
