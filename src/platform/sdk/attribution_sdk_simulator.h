#pragma once

#include <string>

#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/simulated_sdk_answers.h"

namespace velmor {

// The desktop attribution SDK: logs each call (never the developer key) and
// answers the install's identifier as its answers say.
class AttributionSdkSimulator : public AttributionSdk {
  public:
    explicit AttributionSdkSimulator(SimulatedSdkAnswers::Attribution answers);

    void setAppsFlyerKey(const std::string& key) override;
    void setAppID(const std::string& appId) override;
    void init(const std::string& key, const std::string& callbackObject) override;
    void setCustomerUserID(const std::string& userId) override;
    std::string getAppsFlyerId() override;
    void trackRichEvent(const std::string& eventName, const EventValues& values) override;

    // The key of the last setAppsFlyerKey or init.
    const std::string& key() const { return key_; }

  private:
    SimulatedSdkAnswers::Attribution answers_;
    std::string key_;
};

}  // namespace velmor
