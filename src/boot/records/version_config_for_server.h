/*
 * Holds the version answer as a plain record, with a table that ties each JSON key to its member.
 * The packer fills it from its options, lays server.json over it and writes it out as JSON.
 */
#pragma once

#include <string>
#include <tuple>

#include "platform/engine/json_record.h"

namespace velmor {

// The version server's answer.
struct VersionConfigForServer {
    std::string VersionId = "0.0.0";
    std::string ServerListUrl = "serverListUrl";
    std::string NoticeUrl = "noticeUrl";
    std::string ManifestUrl = "manifestUrl";
    std::string ResourceUrl = "resourcePreUrl";
    std::string PlatformId = "platformId";
    // The packer sets no value for this, MinHotFixVersion, HasFullPackageUpdate or ServerGroup, so
    // these defaults are published unless server.json overrides them.
    std::string HexieVersion = "-1.0.0";
    std::string MinHotFixVersion = "0.0.0";
    std::string FullPackageUrl = "fullVersionUpdateUrl";
    bool HasFullPackageUpdate = true;
    std::string ServerGroup = "";

    using R = VersionConfigForServer;
    // A new member needs its own entry here to take part in the JSON.
    static constexpr auto kFields = std::make_tuple(
        JsonField("VersionId", &R::VersionId), JsonField("ServerListUrl", &R::ServerListUrl),
        JsonField("NoticeUrl", &R::NoticeUrl), JsonField("ManifestUrl", &R::ManifestUrl),
        JsonField("ResourceUrl", &R::ResourceUrl), JsonField("PlatformId", &R::PlatformId),
        JsonField("HexieVersion", &R::HexieVersion),
        JsonField("MinHotFixVersion", &R::MinHotFixVersion),
        JsonField("FullPackageUrl", &R::FullPackageUrl),
        JsonField("HasFullPackageUpdate", &R::HasFullPackageUpdate),
        JsonField("ServerGroup", &R::ServerGroup));
};

}  // namespace velmor
