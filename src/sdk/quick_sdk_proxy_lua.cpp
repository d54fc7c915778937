#include "sdk/quick_sdk_proxy_lua.h"

#include "platform/lua/lua_bindings.h"
#include "sdk/quick_sdk_proxy.h"

namespace velmor {

void RegisterQuickSdkProxy(LuaEnv& env) {
    using P = QuickSdkProxy;
    env.Class<P>("QuickSdkProxy")
        .Base<Component>()
        .AddableComponent()
        .Method("SetLuaCallBacks", &P::SetLuaCallBacks)
        .Method("DoLogin", &P::DoLogin)
        .Method("DoLogOut", &P::DoLogOut)
        .Method("DoPay", &P::DoPay)
        .Method("DoCreateRole", &P::DoCreateRole)
        .Method("DoEnterGame", &P::DoEnterGame)
        .Method("DoLevelUp", &P::DoLevelUp)
        .Method("DoExit", &P::DoExit)
        .Method("DoUpdateRoleInfo", &P::DoUpdateRoleInfo)
        .Method("GetChannelType", &P::GetChannelType)
        .Method("GetUserId", &P::GetUserId)
        .Method("GetConfigValue", &P::GetConfigValue)
        .Method("GetQuikInstance", &P::GetQuikInstance)
        .Method("CallFunction", &P::CallFunction)
        .Method("onExitSuccess", &P::onExitSuccess)
        .Method("onInitFailed", &P::onInitFailed)
        .Method("onInitSuccess", &P::onInitSuccess)
        .Method("onLoginFailed", &P::onLoginFailed)
        .Method("onLoginSuccess", &P::onLoginSuccess)
        .Method("onLogoutSuccess", &P::onLogoutSuccess)
        .Method("onPayCancel", &P::onPayCancel)
        .Method("onPayFailed", &P::onPayFailed)
        .Method("onPaySuccess", &P::onPaySuccess)
        .Method("onSwitchAccountSuccess", &P::onSwitchAccountSuccess)
        .Method("onSucceed", &P::onSucceed)
        .Method("onFailed", &P::onFailed)
        .Method("GetIsInited", &P::GetIsInited);
}

}  // namespace velmor
