#pragma once

#include <string>
#include <tuple>

#include "platform/engine/data_asset.h"
#include "platform/engine/json_record.h"

namespace velmor {

// One custom analytics event as it is sent: its fields are the JSON members, in
// this order, every one a string.
class CustomSendData : public DataAsset {
  public:
    std::string DeviceId;
    std::string EventName;
    std::string PlatformId;
    std::string UserId;
    std::string Device;

    static constexpr auto kFields = std::make_tuple(
        JsonField("DeviceId", &CustomSendData::DeviceId),
        JsonField("EventName", &CustomSendData::EventName),
        JsonField("PlatformId", &CustomSendData::PlatformId),
        JsonField("UserId", &CustomSendData::UserId), JsonField("Device", &CustomSendData::Device));
};

}  // namespace velmor
