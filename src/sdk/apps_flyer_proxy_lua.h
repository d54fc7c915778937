#pragma once

namespace velmor {

class LuaEnv;

// AppsFlyerProxy for the scripts, through AppsFlyerProxy.Instance. Expects
// Component to be registered first.
void RegisterAppsFlyerProxy(LuaEnv& env);

}  // namespace velmor
