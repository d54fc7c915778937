#include "sdk/sdk_system_lua.h"

#include "platform/lua/lua_bindings.h"
#include "sdk/sdk_system.h"

namespace velmor {

void RegisterSDKSystem(LuaEnv& env) {
    env.Enum<SDKSystem>("SDKSystem")
        .Doc("The family of channel SDK a build is made for.")
        .Value("CUSTOM", SDKSystem::CUSTOM)
        .Value("YIJIE", SDKSystem::YIJIE)
        .Value("TENCENT", SDKSystem::TENCENT)
        .Value("OTHER", SDKSystem::OTHER)
        .Value("QUICK", SDKSystem::QUICK)
        .Value("FACEBOOK", SDKSystem::FACEBOOK)
        .Value("FBABDCUS", SDKSystem::FBABDCUS)
        .Value("DC", SDKSystem::DC)
        .Value("XY", SDKSystem::XY)
        .Value("DH", SDKSystem::DH)
        .Value("Vietnam", SDKSystem::Vietnam)
        .Value("LH", SDKSystem::LH)
        .Value("DCZF", SDKSystem::DCZF)
        .Value("YG", SDKSystem::YG);
}

}  // namespace velmor
