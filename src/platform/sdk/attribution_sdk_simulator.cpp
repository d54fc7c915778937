#include "platform/sdk/attribution_sdk_simulator.h"

#include <utility>

#include "platform/engine/log.h"
#include "platform/sdk/sdk_call_text.h"

namespace velmor {

namespace {

void Trace(const std::string& call) {
    Log::Info("attribution sdk simulator: " + call);
}

}  // namespace

AttributionSdkSimulator::AttributionSdkSimulator(SimulatedSdkAnswers::Attribution answers)
    : answers_(std::move(answers)) {}

void AttributionSdkSimulator::setAppsFlyerKey(const std::string& key) {
    Trace("setAppsFlyerKey " + WithheldKey(key));
    key_ = key;
}

void AttributionSdkSimulator::setAppID(const std::string& appId) {
    Trace("setAppID " + appId);
}

void AttributionSdkSimulator::init(const std::string& key, const std::string& callbackObject) {
    Trace("init " + WithheldKey(key) + ", callbacks to " + callbackObject);
    key_ = key;
}

void AttributionSdkSimulator::setCustomerUserID(const std::string& userId) {
    Trace("setCustomerUserID " + userId);
}

std::string AttributionSdkSimulator::getAppsFlyerId() {
    Trace("getAppsFlyerId");
    return answers_.appsFlyerId;
}

void AttributionSdkSimulator::trackRichEvent(const std::string& eventName,
                                             const EventValues& values) {
    Trace("trackRichEvent " + eventName + " " + EventValuesText(values));
}

}  // namespace velmor
