#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/json_record.h"

namespace velmor {

// One content file of a manifest; "#" separates the folders of its path.
struct ManifestConfig {
    std::string path = "";
    int64_t size = 0;
    std::string md5 = "";
    // The file's SHA-256 (64 lower-case hexadecimal digits); only signed manifests carry it.
    std::string sha256 = "";

    static constexpr auto kFields = std::make_tuple(
        JsonField("path", &ManifestConfig::path), JsonField("size", &ManifestConfig::size),
        JsonField("md5", &ManifestConfig::md5),
        JsonFieldWhenSet("sha256", &ManifestConfig::sha256));
};

struct ManifestList {
    std::vector<ManifestConfig> assetsList;
    // The VersionId of the version answer that this manifest belongs to; only signed
    // manifests carry it, and a verifying shell plans only from the one of its answer.
    std::string VersionId = "";

    static constexpr auto kFields =
        std::make_tuple(JsonField("assetsList", &ManifestList::assetsList),
                        JsonFieldWhenSet("VersionId", &ManifestList::VersionId));
};

}  // namespace velmor
