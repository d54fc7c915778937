#pragma once

#include <string>

#include "platform/lua/api_reference.h"

namespace velmor {

// The reference as a definition file for the Lua language server (---@meta): classes with
// their fields, functions with empty bodies carrying ---@param and ---@return, enumerations
// as ---@enum tables. It is plain Lua that only builds tables, so any Lua 5.4 loads it.
std::string WriteLualsReference(const ApiReference& api);

}  // namespace velmor
