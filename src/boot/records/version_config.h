#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "platform/engine/json_record.h"
#include "sdk/sdk_system.h"

namespace velmor {

// Stands for the publisher's address in the records of a development pack; the
// publisher fills it in when it answers, `velmor run --publisher` in the package's record.
inline constexpr std::string_view kPublisherPlaceholder = "{base}";
// Where `velmor serve` listens unless told otherwise.
inline constexpr const char* kDevelopmentPublisherHost = "127.0.0.1";
inline constexpr int kDevelopmentPublisherPort = 8080;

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
