#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/engine/singleton.h"
#include "platform/sdk/analytics_sdk.h"

namespace velmor {

// The scripts' bridge to the analytics SDK: each operation logs its line and makes
// its SDK call; errors of the SDK pass to the caller.
class UmengProxy : public Singleton<UmengProxy> {
  public:
    using BonusSource = AnalyticsSdk::BonusSource;
    using PaySource = AnalyticsSdk::PaySource;
    using EventValues = AnalyticsSdk::EventValues;

    UmengProxy();

    // Starts the SDK with the Android key and the channel id "velmor" + platformId.
    void Init(const std::string& platformId);
    std::string GetDeviceId();
    // An empty or absent channelId signs in without a provider.
    void ProfileSignIn(const std::string& userId, const std::optional<std::string>& channelId);
    void ProfileSignOff();
    void SetUserLevel(int level);
    void StartMission(const std::string& levelName);
    void FinishMission(const std::string& levelName);
    void OnGetBonus(int bonusNum, BonusSource bonusSource);
    void OnPay(double cashNum, double coinsNum, PaySource paySource);
    // Reported as the use of an item.
    void BuyItem(const std::string& itemId, int itemCount, double price);
    void PageBegin(const std::string& pageName);
    void PageEnd(const std::string& pageName);
    // With alsoCustom the event also goes to the custom analytics reporter.
    void CustomEvent(const std::string& eventName, bool alsoCustom);
    void CustomEvent(const std::string& eventName, const std::string& label);
    // Keeps a literal label from being taken for the flag.
    void CustomEvent(const std::string& eventName, const char* label) {
        CustomEvent(eventName, std::string(label));
    }
    void CustomEvent(const std::string& eventName, const EventValues& desc);

    // The application keys of the two editions (configuration); Init passes AndroidKey.
    std::string IosKey;
    std::string AndroidKey;
};

}  // namespace velmor
