#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/channel_sdk.h"
#include "platform/sdk/simulated_sdk_answers.h"

namespace velmor {

// The desktop channel SDK: logs each call and answers at the start of the next
// frame, on the main thread, as its answers say. Setting a listener reports the
// initialisation result to it. Must be owned by a std::shared_ptr (its frame hook
// holds it weakly).
class ChannelSdkSimulator : public ChannelSdk,
                            public std::enable_shared_from_this<ChannelSdkSimulator> {
  public:
    explicit ChannelSdkSimulator(SimulatedSdkAnswers::Channel answers);

    void setListener(Ref<ChannelSdkListener> listener) override;
    void login() override;
    void logout() override;
    void pay(const OrderInfo& orderInfo, const GameRoleInfo& roleInfo) override;
    void createRole(const GameRoleInfo& roleInfo) override;
    void enterGame(const GameRoleInfo& roleInfo) override;
    void updateRole(const GameRoleInfo& roleInfo) override;
    void exit() override;
    void exitGame() override;
    bool isChannelHasExitDialog() override;
    bool isFunctionSupported(int type) override;
    void callFunction(int type) override;
    int channelType() override;
    std::string userId() override;
    std::string getConfigValue(const std::string& key) override;

    // Answers waiting for the next frame.
    size_t pendingAnswers() const { return pending_.size(); }

  private:
    using Delivery = std::function<void(ChannelSdkListener&)>;
    struct Answer {
        std::string result;
        Delivery deliver;
        std::function<void()> effect;  // on the SDK's own state, listener or not
    };
    void Queue(std::string result, Delivery deliver, std::function<void()> effect = nullptr);
    void DeliverAnswers();
    const SimulatedSdkAnswers::Function* FindFunction(int type) const;
    UserInfo SimulatedUser() const;

    SimulatedSdkAnswers::Channel answers_;
    Ref<ChannelSdkListener> listener_;
    std::string userId_;
    std::vector<Answer> pending_;
    uint64_t hookGeneration_ = 0;
    int orders_ = 0;
};

}  // namespace velmor
