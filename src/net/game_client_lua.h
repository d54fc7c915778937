#pragma once

namespace velmor {

class LuaEnv;

// GameClient for the scripts, reached as GameClient.Instance. The callbacks
// are Lua functions; message bodies cross as Lua strings, byte for byte; the
// user id is a Lua integer (all 64 bits). Component must be registered first.
void RegisterGameClient(LuaEnv& env);

}  // namespace velmor
