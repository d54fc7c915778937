#pragma once

// Everything a `<class>_lua.cpp` file needs to register its class with the Lua bridge.
#include "platform/lua/class_builder.h"
#include "platform/lua/lua_callable.h"
#include "platform/lua/lua_collections.h"
#include "platform/lua/lua_env.h"
#include "platform/lua/lua_error.h"
#include "platform/lua/lua_ref.h"
#include "platform/lua/lua_table_bridge.h"
#include "platform/lua/lua_value.h"
