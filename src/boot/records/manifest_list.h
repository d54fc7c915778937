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

    static constexpr auto kFields = std::make_tuple(JsonField("path", &ManifestConfig::path),
                                                    JsonField("size", &ManifestConfig::size),
                                                    JsonField("md5", &ManifestConfig::md5));
};

struct ManifestList {
    std::vector<ManifestConfig> assetsList;

    static constexpr auto kFields =
        std::make_tuple(JsonField("assetsList", &ManifestList::assetsList));
};

}  // namespace velmor
