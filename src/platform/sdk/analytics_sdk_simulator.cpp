#include "platform/sdk/analytics_sdk_simulator.h"

#include <fmt/format.h>

#include <utility>

#include "platform/engine/log.h"
#include "platform/sdk/sdk_call_text.h"

namespace velmor {

namespace {

void Trace(const std::string& call) {
    Log::Info("analytics sdk simulator: " + call);
}

}  // namespace

AnalyticsSdkSimulator::AnalyticsSdkSimulator(SimulatedSdkAnswers::Analytics answers)
    : answers_(std::move(answers)) {}

void AnalyticsSdkSimulator::StartWithAppKeyAndChannelId(const std::string& appKey,
                                                        const std::string& channelId) {
    Trace("StartWithAppKeyAndChannelId " + WithheldKey(appKey) + ", channel " + channelId);
    appKey_ = appKey;
}

void AnalyticsSdkSimulator::SetLogEnabled(bool enabled) {
    Trace(fmt::format("SetLogEnabled {}", enabled));
}

std::string AnalyticsSdkSimulator::GetTestDeviceInfo() {
    Trace("GetTestDeviceInfo");
    return answers_.deviceInfo;
}

void AnalyticsSdkSimulator::PageBegin(const std::string& pageName) {
    Trace("PageBegin " + pageName);
}

void AnalyticsSdkSimulator::PageEnd(const std::string& pageName) {
    Trace("PageEnd " + pageName);
}

void AnalyticsSdkSimulator::Event(const std::string& eventName) {
    Trace("Event " + eventName);
}

void AnalyticsSdkSimulator::Event(const std::string& eventName, const std::string& label) {
    Trace("Event " + eventName + " label " + label);
}

void AnalyticsSdkSimulator::Event(const std::string& eventName, const EventValues& values) {
    Trace("Event " + eventName + " " + EventValuesText(values));
}

void AnalyticsSdkSimulator::ProfileSignIn(const std::string& userId) {
    Trace("ProfileSignIn " + userId);
}

void AnalyticsSdkSimulator::ProfileSignIn(const std::string& userId, const std::string& provider) {
    Trace("ProfileSignIn " + userId + " provider " + provider);
}

void AnalyticsSdkSimulator::ProfileSignOff() {
    Trace("ProfileSignOff");
}

void AnalyticsSdkSimulator::SetUserLevel(int level) {
    Trace(fmt::format("SetUserLevel {}", level));
}

void AnalyticsSdkSimulator::StartLevel(const std::string& level) {
    Trace("StartLevel " + level);
}

void AnalyticsSdkSimulator::FinishLevel(const std::string& level) {
    Trace("FinishLevel " + level);
}

void AnalyticsSdkSimulator::Bonus(double coin, BonusSource source) {
    Trace(fmt::format("Bonus coin {} source {}", coin, ToString(source)));
}

void AnalyticsSdkSimulator::Pay(double cash, PaySource source, double coin) {
    Trace(fmt::format("Pay cash {} source {} coin {}", cash, ToString(source), coin));
}

void AnalyticsSdkSimulator::Use(const std::string& item, int amount, double price) {
    Trace(fmt::format("Use item {} amount {} price {}", item, amount, price));
}

}  // namespace velmor
