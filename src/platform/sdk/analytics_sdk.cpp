#include "platform/sdk/analytics_sdk.h"

#include <string>

#include "platform/engine/engine_slot.h"
#include "platform/sdk/analytics_sdk_simulator.h"

namespace velmor {

namespace {

// The SDK of the running engine: installed, or a simulator made on first use.
EngineSlot<std::shared_ptr<AnalyticsSdk>>& Installed() {
    static EngineSlot<std::shared_ptr<AnalyticsSdk>> installed;
    return installed;
}

}  // namespace

std::shared_ptr<AnalyticsSdk> AnalyticsSdk::Current() {
    std::shared_ptr<AnalyticsSdk>& sdk = Installed().Get();
    if (!sdk)
        sdk = std::make_shared<AnalyticsSdkSimulator>(SimulatedSdkAnswers::Current().analytics);
    return sdk;
}

void AnalyticsSdk::Install(std::shared_ptr<AnalyticsSdk> sdk) {
    Installed().Get() = std::move(sdk);
}

namespace {

template <class E>
std::string SourceName(E source, int last) {
    const int number = static_cast<int>(source);
    if (number >= 1 && number <= last)
        return "Source" + std::to_string(number);
    return std::to_string(number);
}

}  // namespace

std::string ToString(AnalyticsSdk::BonusSource source) {
    return SourceName(source, static_cast<int>(AnalyticsSdk::BonusSource::Source10));
}

std::string ToString(AnalyticsSdk::PaySource source) {
    return SourceName(source, static_cast<int>(AnalyticsSdk::PaySource::Source20));
}

}  // namespace velmor
