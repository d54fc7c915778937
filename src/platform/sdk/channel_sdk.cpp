#include "platform/sdk/channel_sdk.h"

#include "platform/sdk/channel_sdk_simulator.h"
#include "platform/sdk/engine_sdk_slot.h"

namespace velmor {

std::shared_ptr<ChannelSdk> ChannelSdk::Current() {
    return EngineSdkSlot<ChannelSdk>::Get([] {
        return std::make_shared<ChannelSdkSimulator>(SimulatedSdkAnswers::Current().channel);
    });
}

void ChannelSdk::Install(std::shared_ptr<ChannelSdk> sdk) {
    EngineSdkSlot<ChannelSdk>::Set(std::move(sdk));
}

}  // namespace velmor
