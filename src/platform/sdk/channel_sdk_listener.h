#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/sdk/channel_sdk_records.h"

namespace velmor {

// The component that receives the channel SDK's results, on the main thread,
// once per result. Every operation does nothing unless overridden.
class ChannelSdkListener : public Component {
  public:
    virtual void onInitSuccess() {}
    virtual void onInitFailed(const ErrorMsg& /*message*/) {}
    virtual void onLoginSuccess(const UserInfo& /*userInfo*/) {}
    virtual void onSwitchAccountSuccess(const UserInfo& /*userInfo*/) {}
    virtual void onLoginFailed(const ErrorMsg& /*errMsg*/) {}
    virtual void onLogoutSuccess() {}
    virtual void onSucceed(const std::string& /*infos*/) {}
    virtual void onFailed(const std::string& /*message*/) {}
    virtual void onPaySuccess(const PayResult& /*payResult*/) {}
    virtual void onPayFailed(const PayResult& /*payResult*/) {}
    virtual void onPayCancel(const PayResult& /*payResult*/) {}
    // After exit(): the player confirmed leaving the game.
    virtual void onExitSuccess() {}
};

}  // namespace velmor
