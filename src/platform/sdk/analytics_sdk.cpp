#include "platform/sdk/analytics_sdk.h"

#include <string>

#include "platform/sdk/analytics_sdk_simulator.h"
#include "platform/sdk/engine_sdk_slot.h"

namespace velmor {

std::shared_ptr<AnalyticsSdk> AnalyticsSdk::Current() {
    return EngineSdkSlot<AnalyticsSdk>::Get([] {
        return std::make_shared<AnalyticsSdkSimulator>(SimulatedSdkAnswers::Current().analytics);
    });
}

void AnalyticsSdk::Install(std::shared_ptr<AnalyticsSdk> sdk) {
    EngineSdkSlot<AnalyticsSdk>::Set(std::move(sdk));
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
