#include "platform/sdk/attribution_sdk.h"

#include "platform/sdk/attribution_sdk_simulator.h"
#include "platform/sdk/engine_sdk_slot.h"

namespace velmor {

std::shared_ptr<AttributionSdk> AttributionSdk::Current() {
    return EngineSdkSlot<AttributionSdk>::Get([] {
        return std::make_shared<AttributionSdkSimulator>(
            SimulatedSdkAnswers::Current().attribution);
    });
}

void AttributionSdk::Install(std::shared_ptr<AttributionSdk> sdk) {
    EngineSdkSlot<AttributionSdk>::Set(std::move(sdk));
}

}  // namespace velmor
