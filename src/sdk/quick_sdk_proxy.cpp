/*
 * Passes calls in two directions between the scripts and the channel SDK. Requests go straight to
 * ChannelSdk::Current(), which is looked up again for each call, and results come back through the
 * listener methods, which log them and hand most of them to a stored callback. Start registers the
 * component as the SDK's listener, and SetLuaCallBacks fills the slots. A result that arrives
 * before its slot is filled is not kept for later, so the scripts should set the callbacks before
 * they ask for anything.
 */
#include "sdk/quick_sdk_proxy.h"

#include <utility>

#include "platform/base/secret_texts.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"

namespace velmor {

namespace {

// Calls the callback with the result when its slot is set.
template <class Callback, class... A>
void Deliver(const Callback& callback, const A&... result) {
    // Calling an empty std::function throws std::bad_function_call, so an unset slot has to be
    // skipped.
    if (callback)
        callback(result...);
}

}  // namespace

void QuickSdkProxy::SetLuaCallBacks(
    onInitSuccessCallBack initSuccessCb, onInitFailedCallBack initFailedCb,
    onLoginSuccessCallBack loginSuccessCb, onLoginFailedCallBack loginFailedCb,
    onSwitchAcctounCallBack switchAccountCb, onLogoutSuccessCallBack onLogOutCb,
    onPaySuccessCallBack paySuccessCb, onPayCancelCallBack payCancelCb,
    onPayFailedCallBack payFailedCb, onExitConfirmCallBack exitCb, onSucceedCallBack succeedCb,
    onFailedCallBack failedCb) {
    // The slots are filled by position, and several share a signature: the three payment callbacks
    // all take a PayResult, in the order success, cancel, failed. Swapping two of them still
    // compiles and would report a cancelled payment as a failed one.
    _onInitSuccess = std::move(initSuccessCb);
    _onInitFailed = std::move(initFailedCb);
    _onLoginSuccess = std::move(loginSuccessCb);
    _onLoginFailed = std::move(loginFailedCb);
    _onSwitchAccount = std::move(switchAccountCb);
    _onLogoutSuccess = std::move(onLogOutCb);
    _onPaySuccess = std::move(paySuccessCb);
    _onPayCancel = std::move(payCancelCb);
    _onPayFailed = std::move(payFailedCb);
    _onExitConfirm = std::move(exitCb);
    _onSucceed = std::move(succeedCb);
    _onFailed = std::move(failedCb);
}

void QuickSdkProxy::DoLogin() {
    Log::Info("on sdk do login");
    ChannelSdk::Current()->login();
}

void QuickSdkProxy::DoLogOut() {
    Log::Info("on sdk do log out");
    ChannelSdk::Current()->logout();
}

void QuickSdkProxy::DoPay(const OrderInfo& orderInfo, const GameRoleInfo& roleInfo) {
    Log::Info("on quick sdk do pay");
    ChannelSdk::Current()->pay(orderInfo, roleInfo);
}

void QuickSdkProxy::DoCreateRole(const GameRoleInfo& roleInfo) {
    Log::Info("on create role ");
    ChannelSdk::Current()->createRole(roleInfo);
}

void QuickSdkProxy::DoEnterGame(const GameRoleInfo& roleInfo) {
    Log::Info("on enter game ");
    ChannelSdk::Current()->enterGame(roleInfo);
}

// Uses the same SDK operation as DoUpdateRoleInfo, so only the contents of roleInfo can tell the
// channel that a level was gained.
void QuickSdkProxy::DoLevelUp(const GameRoleInfo& roleInfo) {
    ChannelSdk::Current()->updateRole(roleInfo);
}

void QuickSdkProxy::DoUpdateRoleInfo(const GameRoleInfo& roleInfo) {
    Log::Info("on quick sdk update role info");
    ChannelSdk::Current()->updateRole(roleInfo);
}

void QuickSdkProxy::DoExit() {
    ChannelSdk::Current()->exit();
}

int QuickSdkProxy::GetChannelType() {
    return ChannelSdk::Current()->channelType();
}

std::string QuickSdkProxy::GetUserId() {
    return ChannelSdk::Current()->userId();
}

std::string QuickSdkProxy::GetConfigValue(const std::string& key) {
    return ChannelSdk::Current()->getConfigValue(key);
}

std::shared_ptr<ChannelSdk> QuickSdkProxy::GetQuikInstance() {
    return ChannelSdk::Current();
}

void QuickSdkProxy::CallFunction(int functype) {
    Log::Info("on quick sdk call function");
    auto sdk = ChannelSdk::Current();
    // An unsupported number ends here without an error, and the caller is not told that nothing
    // was called.
    if (sdk->isFunctionSupported(functype))
        sdk->callFunction(functype);
}

// IsInited changes once the callback has returned (and not when it throws).
void QuickSdkProxy::onInitSuccess() {
    Log::Info("on quick sdk init success");
    // During a first start, a script that asks GetIsInited inside this callback still gets false.
    Deliver(_onInitSuccess);
    IsInited = true;
}

void QuickSdkProxy::onInitFailed(const ErrorMsg& message) {
    Log::Info("on quick sdk init failed");
    Deliver(_onInitFailed, message);
    IsInited = false;
}

void QuickSdkProxy::onLoginSuccess(const UserInfo& userInfo) {
    Log::Info("on quick sdk login success");
    // The login token never goes into a crash report.
    SecretTexts::Add(userInfo.token);
    Deliver(_onLoginSuccess, userInfo);
}

void QuickSdkProxy::onSwitchAccountSuccess(const UserInfo& userInfo) {
    Log::Info("on switch account success");
    // The new account brings a new token, registered before delivery so that it is already covered
    // if the callback itself crashes.
    SecretTexts::Add(userInfo.token);
    Deliver(_onSwitchAccount, userInfo);
}

void QuickSdkProxy::onLoginFailed(const ErrorMsg& errMsg) {
    Log::Info("on quick sdk login failed");
    Deliver(_onLoginFailed, errMsg);
}

void QuickSdkProxy::onLogoutSuccess() {
    Log::Info("on quick sdk log out success");
    Deliver(_onLogoutSuccess);
}

void QuickSdkProxy::onSucceed(const std::string& infos) {
    Log::Info(" onSucceed " + infos);
    Deliver(_onSucceed, infos);
}

void QuickSdkProxy::onFailed(const std::string& message) {
    Log::Info(" onFailed " + message);
    Deliver(_onFailed, message);
}

void QuickSdkProxy::onPaySuccess(const PayResult& payResult) {
    Log::Info("on quick sdk pay success");
    Deliver(_onPaySuccess, payResult);
}

void QuickSdkProxy::onPayFailed(const PayResult& payResult) {
    Log::Info("on quick sdk pay failed");
    Deliver(_onPayFailed, payResult);
}

void QuickSdkProxy::onPayCancel(const PayResult& payResult) {
    Log::Info("on quick sdk pay cancel");
    Deliver(_onPayCancel, payResult);
}

void QuickSdkProxy::onExitSuccess() {
    auto sdk = ChannelSdk::Current();
    // Only a channel with its own exit dialog ends the game from here; otherwise the event is just
    // logged and no script callback runs.
    if (sdk->isChannelHasExitDialog()) {
        Log::Info("on quick sdk exit success self");
        sdk->exitGame();
    } else {
        Log::Info("on quick sdk exit success");
    }
}

void QuickSdkProxy::Start() {
    // The SDK gets a reference made from shared_from_this, so the component must already be owned
    // by a shared_ptr when Start runs. The cast is needed to get from the base type to the
    // listener type.
    ChannelSdk::Current()->setListener(
        Ref<ChannelSdkListener>(std::static_pointer_cast<ChannelSdkListener>(shared_from_this())));
}

void QuickSdkProxy::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape))
        return;
    Log::Info("on quick sdk do exit");
    // Exactly one side asks the player: either the channel shows its dialog, or the exit callback
    // lets the scripts show theirs. With neither a channel dialog nor a callback, the key press
    // has no effect beyond the log line.
    if (ChannelSdk::Current()->isChannelHasExitDialog())
        DoExit();
    else
        Deliver(_onExitConfirm);
}

}  // namespace velmor
