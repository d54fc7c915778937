#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/json_record.h"

namespace velmor {

// The hot-fix server's answer: enciphered code run before the version check,
// and a text handed unchanged to the scripts.
struct GameHotfixConfig {
    std::string CSharpHotfix = "";
    std::string LuaHotfix = "";
    // The versions ("VersionId" of the hot-fix request) a signed answer is for; only
    // signed answers carry them, and a verifying shell takes the answer only for these.
    std::vector<std::string> VersionIds;

    static constexpr auto kFields =
        std::make_tuple(JsonField("CSharpHotfix", &GameHotfixConfig::CSharpHotfix),
                        JsonField("LuaHotfix", &GameHotfixConfig::LuaHotfix),
                        JsonFieldWhenSet("VersionIds", &GameHotfixConfig::VersionIds));
};

}  // namespace velmor
