#include "platform/sdk/attribution_sdk.h"

#include "platform/engine/engine_slot.h"
#include "platform/sdk/attribution_sdk_simulator.h"

namespace velmor {

namespace {

// The SDK of the running engine: installed, or a simulator made on first use.
EngineSlot<std::shared_ptr<AttributionSdk>>& Installed() {
    static EngineSlot<std::shared_ptr<AttributionSdk>> installed;
    return installed;
}

}  // namespace

std::shared_ptr<AttributionSdk> AttributionSdk::Current() {
    std::shared_ptr<AttributionSdk>& sdk = Installed().Get();
    if (!sdk)
        sdk = std::make_shared<AttributionSdkSimulator>(SimulatedSdkAnswers::Current().attribution);
    return sdk;
}

void AttributionSdk::Install(std::shared_ptr<AttributionSdk> sdk) {
    Installed().Get() = std::move(sdk);
}

}  // namespace velmor
