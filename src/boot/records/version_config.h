#pragma once

#include <string>
#include <tuple>

#include "platform/engine/json_record.h"
#include "sdk/sdk_system.h"

namespace velmor {

// The version record: the file "version" in the package and in persistent storage.
struct VersionConfig {
    static inline const std::string manifestName = "manifest";

    std::string version = "0.0.0";
    std::string versionUrl = "versionUrl";
    std::string hotfixUrl = "hotUrl";
    std::string platformId = "platformId";
    SDKSystem sdkSystem = SDKSystem::CUSTOM;
    bool isRelease = true;

    static constexpr auto kFields =
        std::make_tuple(JsonField("version", &VersionConfig::version),
                        JsonField("versionUrl", &VersionConfig::versionUrl),
                        JsonField("hotfixUrl", &VersionConfig::hotfixUrl),
                        JsonField("platformId", &VersionConfig::platformId),
                        JsonField("sdkSystem", &VersionConfig::sdkSystem),
                        JsonField("isRelease", &VersionConfig::isRelease));
};

}  // namespace velmor
