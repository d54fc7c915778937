#include "platform/sdk/channel_sdk.h"

#include "platform/engine/engine_slot.h"
#include "platform/sdk/channel_sdk_simulator.h"

namespace velmor {

namespace {

// The SDK of the running engine: installed, or a simulator made on first use.
EngineSlot<std::shared_ptr<ChannelSdk>>& Installed() {
    static EngineSlot<std::shared_ptr<ChannelSdk>> installed;
    return installed;
}

}  // namespace

std::shared_ptr<ChannelSdk> ChannelSdk::Current() {
    std::shared_ptr<ChannelSdk>& sdk = Installed().Get();
    if (!sdk)
        sdk = std::make_shared<ChannelSdkSimulator>(SimulatedSdkAnswers::Current().channel);
    return sdk;
}

void ChannelSdk::Install(std::shared_ptr<ChannelSdk> sdk) {
    Installed().Get() = std::move(sdk);
}

}  // namespace velmor
