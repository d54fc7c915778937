#pragma once

#include <string>

#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/simulated_sdk_answers.h"

namespace velmor {

// The desktop analytics SDK: logs each call (never the application key) and
// describes the device as its answers say.
class AnalyticsSdkSimulator : public AnalyticsSdk {
  public:
    explicit AnalyticsSdkSimulator(SimulatedSdkAnswers::Analytics answers);

    void StartWithAppKeyAndChannelId(const std::string& appKey,
                                     const std::string& channelId) override;
    void SetLogEnabled(bool enabled) override;
    std::string GetTestDeviceInfo() override;
    void PageBegin(const std::string& pageName) override;
    void PageEnd(const std::string& pageName) override;
    void Event(const std::string& eventName) override;
    void Event(const std::string& eventName, const std::string& label) override;
    void Event(const std::string& eventName, const EventValues& values) override;
    void ProfileSignIn(const std::string& userId) override;
    void ProfileSignIn(const std::string& userId, const std::string& provider) override;
    void ProfileSignOff() override;
    void SetUserLevel(int level) override;
    void StartLevel(const std::string& level) override;
    void FinishLevel(const std::string& level) override;
    void Bonus(double coin, BonusSource source) override;
    void Pay(double cash, PaySource source, double coin) override;
    void Use(const std::string& item, int amount, double price) override;

    // The key of the last start, for a developer to check it is configured.
    const std::string& appKey() const { return appKey_; }

  private:
    SimulatedSdkAnswers::Analytics answers_;
    std::string appKey_;
};

}  // namespace velmor
