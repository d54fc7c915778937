#pragma once

#include <lua.hpp>

namespace velmor {

// Opens the "protobuf.c" module (preloaded in every LuaEnv): a protobuf codec
// over descriptor sets registered at run time. Its Lua API is in docs/protobuf.md.
int OpenProtobufModule(lua_State* L);

}  // namespace velmor
