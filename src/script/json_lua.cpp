#include "platform/lua/lua_bindings.h"
#include "platform/lua/lua_json.h"
#include "script/registrations_lua.h"

namespace velmor {

void RegisterJson(LuaEnv& env) {
    env.Class<LuaJson>("Json")
        .RawStaticMethod("ToJson", &LuaJson::ToJson)
        .RawStaticMethod("FromJson", &LuaJson::FromJson);
}

}  // namespace velmor
