/*
 * Makes the channel component available to scripts as a class they can add to an object. The bound
 * methods fall into two groups: requests and queries that a script makes of the channel, and the
 * listener methods through which results arrive. After adding the component, a script passes its
 * callbacks to SetLuaCallBacks, then calls the requests and waits for the matching callback. Start
 * and Update are protected and not bound, so listener registration and back key handling stay with
 * the component itself.
 */
#include "sdk/quick_sdk_proxy_lua.h"

#include "platform/lua/lua_bindings.h"
#include "sdk/quick_sdk_proxy.h"

namespace velmor {

// The records named in the bound signatures, such as OrderInfo for DoPay and UserInfo for
// onLoginSuccess, and the ChannelSdk returned by GetQuikInstance come from RegisterChannelSdk,
// which is why that has to run earlier.
void RegisterQuickSdkProxy(LuaEnv& env) {
    using P = QuickSdkProxy;
    // The methods are bound directly, without wrappers, so changing a parameter in QuickSdkProxy
    // also changes what scripts must pass. A script that calls a listener method itself takes the
    // same path as the SDK: onInitSuccess, for example, runs the callback and then sets the flag
    // that GetIsInited reads. A Doc belongs to the entry just before it, so the two have to be
    // moved together.
    env.Class<P>("QuickSdkProxy")
        .Doc("The component between the scripts and the channel SDK, results going to callbacks.")
        .Base<Component>()
        .AddableComponent()
        .Method("SetLuaCallBacks", &P::SetLuaCallBacks)
        .Doc("Replaces all twelve result callbacks, init success first; nil empties one.")
        .Method("DoLogin", &P::DoLogin)
        .Doc("Asks the channel to log the player in.")
        .Method("DoLogOut", &P::DoLogOut)
        .Doc("Asks the channel to log the account out.")
        .Method("DoPay", &P::DoPay)
        .Doc("Asks the channel to take payment for the order by the role.")
        .Method("DoCreateRole", &P::DoCreateRole)
        .Doc("Reports a newly created role to the channel.")
        .Method("DoEnterGame", &P::DoEnterGame)
        .Doc("Reports to the channel that the role entered the game.")
        .Method("DoLevelUp", &P::DoLevelUp)
        .Doc("Reports the role's details after it rose a level.")
        .Method("DoExit", &P::DoExit)
        .Doc("Asks the channel to leave the game; it confirms with the player first.")
        .Method("DoUpdateRoleInfo", &P::DoUpdateRoleInfo)
        .Doc("Reports the role's changed details to the channel.")
        .Method("GetChannelType", &P::GetChannelType)
        .Doc("The channel's number, as the channel defines it.")
        .Method("GetUserId", &P::GetUserId)
        .Doc("The id of the logged-in account, \"\" when none.")
        .Method("GetConfigValue", &P::GetConfigValue)
        .Doc("A value of the channel's own configuration, \"\" when it has none.")
        .Method("GetQuikInstance", &P::GetQuikInstance)
        .Doc("The channel SDK itself, for its other operations.")
        .Method("CallFunction", &P::CallFunction)
        .Doc("Calls the channel function of that FuncType number when the channel has it.")
        .Method("onExitSuccess", &P::onExitSuccess)
        .Doc("The confirmed exit: ends the game when the channel has its own exit dialog.")
        .Method("onInitFailed", &P::onInitFailed)
        .Doc(
            "The SDK failed to start: passes the error to its callback, then GetIsInited is false.")
        .Method("onInitSuccess", &P::onInitSuccess)
        .Doc("The SDK started: calls its callback, then GetIsInited is true.")
        .Method("onLoginFailed", &P::onLoginFailed)
        .Doc("A login failed: passes the error to its callback.")
        .Method("onLoginSuccess", &P::onLoginSuccess)
        .Doc("A login succeeded: passes the user to its callback; no crash report shows its token.")
        .Method("onLogoutSuccess", &P::onLogoutSuccess)
        .Doc("The account logged out: calls its callback.")
        .Method("onPayCancel", &P::onPayCancel)
        .Doc("The player cancelled a payment: passes the result to its callback.")
        .Method("onPayFailed", &P::onPayFailed)
        .Doc("A payment failed: passes the result to its callback.")
        .Method("onPaySuccess", &P::onPaySuccess)
        .Doc("A payment succeeded: passes the result to its callback.")
        .Method("onSwitchAccountSuccess", &P::onSwitchAccountSuccess)
        .Doc("The player switched account: passes the new user to its callback.")
        .Method("onSucceed", &P::onSucceed)
        .Doc("The channel reports a success: passes its text to its callback.")
        .Method("onFailed", &P::onFailed)
        .Doc("The channel reports a failure: passes its message to its callback.")
        .Method("GetIsInited", &P::GetIsInited)
        .Doc("Whether the SDK has reported a successful start.");
}

}  // namespace velmor
