#pragma once

#include <memory>
#include <string>

#include "platform/engine/object.h"
#include "platform/sdk/channel_sdk_listener.h"
#include "platform/sdk/channel_sdk_records.h"

namespace velmor {

// The channel SDK: account login, payment, role reports, exit confirmation and
// optional channel functions. Results come back to the listener on the main
// thread, never inside the call that asked for them.
class ChannelSdk {
  public:
    virtual ~ChannelSdk() = default;

    // The running engine's channel SDK: the one installed, or else a simulator
    // answering as SimulatedSdkAnswers::Current() says.
    static std::shared_ptr<ChannelSdk> Current();
    // Makes sdk the running engine's channel SDK.
    static void Install(std::shared_ptr<ChannelSdk> sdk);

    // The SDK holds the listener weakly: a destroyed listener gets nothing.
    virtual void setListener(Ref<ChannelSdkListener> listener) = 0;
    virtual void login() = 0;
    virtual void logout() = 0;
    virtual void pay(const OrderInfo& orderInfo, const GameRoleInfo& roleInfo) = 0;
    virtual void createRole(const GameRoleInfo& roleInfo) = 0;
    virtual void enterGame(const GameRoleInfo& roleInfo) = 0;
    virtual void updateRole(const GameRoleInfo& roleInfo) = 0;
    // Leads to onExitSuccess once the player confirms (in the channel's own
    // dialog when it has one).
    virtual void exit() = 0;
    // Ends the application.
    virtual void exitGame() = 0;
    virtual bool isChannelHasExitDialog() = 0;
    virtual bool isFunctionSupported(int type) = 0;
    virtual void callFunction(int type) = 0;
    virtual int channelType() = 0;
    // The logged-in account, "" when none.
    virtual std::string userId() = 0;
    // A value of the channel's own configuration, "" when it has none.
    virtual std::string getConfigValue(const std::string& key) = 0;
};

}  // namespace velmor
