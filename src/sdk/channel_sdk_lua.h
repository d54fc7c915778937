#pragma once

namespace velmor {

class LuaEnv;

// The channel SDK for the scripts: the records OrderInfo and GameRoleInfo (made and
// filled by scripts), ErrorMsg, UserInfo and PayResult (read-only), the enumeration
// FuncType, and ChannelSdk with its operations under their own names.
void RegisterChannelSdk(LuaEnv& env);

}  // namespace velmor
