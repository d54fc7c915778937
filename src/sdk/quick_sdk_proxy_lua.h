#pragma once

namespace velmor {

class LuaEnv;

// QuickSdkProxy for the scripts: a component they add, with its requests and the
// listener operations under their own names. Expects Component and the channel
// SDK's records (RegisterChannelSdk) to be registered first.
void RegisterQuickSdkProxy(LuaEnv& env);

}  // namespace velmor
