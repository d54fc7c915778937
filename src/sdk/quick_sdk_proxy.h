#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/channel_sdk.h"
#include "platform/sdk/channel_sdk_listener.h"

namespace velmor {

// The one component between the scripts and the channel SDK: it listens to the
// SDK, forwards the scripts' requests with a log line, hands every result to the
// script callback set for it (a result without one is only logged), remembers
// whether the SDK reported a successful initialisation and turns the back key
// into the SDK's exit flow. The scripts add it and call it; it holds no game logic.
class QuickSdkProxy : public ChannelSdkListener {
  public:
    using onInitSuccessCallBack = std::function<void()>;
    using onInitFailedCallBack = std::function<void(const ErrorMsg& errorMsg)>;
    using onLoginSuccessCallBack = std::function<void(const UserInfo& userInfo)>;
    using onLoginFailedCallBack = std::function<void(const ErrorMsg& errorMsg)>;
    using onSwitchAcctounCallBack = std::function<void(const UserInfo& userInfo)>;
    using onLogoutSuccessCallBack = std::function<void()>;
    using onPaySuccessCallBack = std::function<void(const PayResult& payResult)>;
    using onPayCancelCallBack = std::function<void(const PayResult& payResult)>;
    using onPayFailedCallBack = std::function<void(const PayResult& payResult)>;
    using onExitConfirmCallBack = std::function<void()>;
    using onSucceedCallBack = std::function<void(const std::string& infos)>;
    using onFailedCallBack = std::function<void(const std::string& message)>;

    // Replaces all twelve callbacks; an empty one empties its slot.
    void SetLuaCallBacks(onInitSuccessCallBack initSuccessCb, onInitFailedCallBack initFailedCb,
                         onLoginSuccessCallBack loginSuccessCb, onLoginFailedCallBack loginFailedCb,
                         onSwitchAcctounCallBack switchAccountCb,
                         onLogoutSuccessCallBack onLogOutCb, onPaySuccessCallBack paySuccessCb,
                         onPayCancelCallBack payCancelCb, onPayFailedCallBack payFailedCb,
                         onExitConfirmCallBack exitCb, onSucceedCallBack succeedCb,
                         onFailedCallBack failedCb);

    void DoLogin();
    void DoLogOut();
    void DoPay(const OrderInfo& orderInfo, const GameRoleInfo& roleInfo);
    void DoCreateRole(const GameRoleInfo& roleInfo);
    void DoEnterGame(const GameRoleInfo& roleInfo);
    void DoLevelUp(const GameRoleInfo& roleInfo);
    void DoUpdateRoleInfo(const GameRoleInfo& roleInfo);
    void DoExit();
    int GetChannelType();
    std::string GetUserId();
    std::string GetConfigValue(const std::string& key);
    // The SDK itself, for its other operations.
    std::shared_ptr<ChannelSdk> GetQuikInstance();
    // Calls the channel function when the channel supports it.
    void CallFunction(int functype);
    bool GetIsInited() const { return IsInited; }

    // The SDK's results.
    void onInitSuccess() override;
    void onInitFailed(const ErrorMsg& message) override;
    void onLoginSuccess(const UserInfo& userInfo) override;
    void onSwitchAccountSuccess(const UserInfo& userInfo) override;
    void onLoginFailed(const ErrorMsg& errMsg) override;
    void onLogoutSuccess() override;
    void onSucceed(const std::string& infos) override;
    void onFailed(const std::string& message) override;
    void onPaySuccess(const PayResult& payResult) override;
    void onPayFailed(const PayResult& payResult) override;
    void onPayCancel(const PayResult& payResult) override;
    void onExitSuccess() override;

  protected:
    void Start() override;
    // The back key leads to the channel's exit dialog or to the game's own.
    void Update() override;

  private:
    bool IsInited = false;
    onInitSuccessCallBack _onInitSuccess;
    onInitFailedCallBack _onInitFailed;
    onLoginSuccessCallBack _onLoginSuccess;
    onLoginFailedCallBack _onLoginFailed;
    onSwitchAcctounCallBack _onSwitchAccount;
    onLogoutSuccessCallBack _onLogoutSuccess;
    onPaySuccessCallBack _onPaySuccess;
    onPayCancelCallBack _onPayCancel;
    onPayFailedCallBack _onPayFailed;
    onExitConfirmCallBack _onExitConfirm;
    onSucceedCallBack _onSucceed;
    onFailedCallBack _onFailed;
};

}  // namespace velmor
