#pragma once

#include <map>
#include <memory>
#include <string>

namespace velmor {

// The analytics SDK: launches by channel, page views and custom events, and the
// game's player profile, levels, payments, bonuses and item use.
class AnalyticsSdk {
  public:
    // Where in-game currency given to the player came from.
    enum class BonusSource {
        Source1 = 1,
        Source2,
        Source3,
        Source4,
        Source5,
        Source6,
        Source7,
        Source8,
        Source9,
        Source10,
    };
    // The payment channel of a purchase.
    enum class PaySource {
        Source1 = 1,
        Source2,
        Source3,
        Source4,
        Source5,
        Source6,
        Source7,
        Source8,
        Source9,
        Source10,
        Source11,
        Source12,
        Source13,
        Source14,
        Source15,
        Source16,
        Source17,
        Source18,
        Source19,
        Source20,
    };
    using EventValues = std::map<std::string, std::string>;

    virtual ~AnalyticsSdk() = default;

    // The running engine's analytics SDK: the one installed, or else a simulator.
    static std::shared_ptr<AnalyticsSdk> Current();
    static void Install(std::shared_ptr<AnalyticsSdk> sdk);

    // The application's key is a configuration value, never logged.
    virtual void StartWithAppKeyAndChannelId(const std::string& appKey,
                                             const std::string& channelId) = 0;
    virtual void SetLogEnabled(bool enabled) = 0;
    // A text that describes the device.
    virtual std::string GetTestDeviceInfo() = 0;
    virtual void PageBegin(const std::string& pageName) = 0;
    virtual void PageEnd(const std::string& pageName) = 0;
    virtual void Event(const std::string& eventName) = 0;
    virtual void Event(const std::string& eventName, const std::string& label) = 0;
    virtual void Event(const std::string& eventName, const EventValues& values) = 0;

    virtual void ProfileSignIn(const std::string& userId) = 0;
    virtual void ProfileSignIn(const std::string& userId, const std::string& provider) = 0;
    virtual void ProfileSignOff() = 0;
    virtual void SetUserLevel(int level) = 0;
    virtual void StartLevel(const std::string& level) = 0;
    virtual void FinishLevel(const std::string& level) = 0;
    virtual void Bonus(double coin, BonusSource source) = 0;
    virtual void Pay(double cash, PaySource source, double coin) = 0;
    // An item the player used (not bought).
    virtual void Use(const std::string& item, int amount, double price) = 0;
};

// "Source3"; a number with no name is written as the number.
std::string ToString(AnalyticsSdk::BonusSource source);
std::string ToString(AnalyticsSdk::PaySource source);

}  // namespace velmor
