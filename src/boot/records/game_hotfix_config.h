#pragma once

#include <string>
#include <tuple>

#include "platform/engine/json_record.h"

namespace velmor {

// The hot-fix server's answer: enciphered code run before the version check,
// and a text handed unchanged to the scripts.
struct GameHotfixConfig {
    std::string CSharpHotfix = "";
    std::string LuaHotfix = "";

    static constexpr auto kFields =
        std::make_tuple(JsonField("CSharpHotfix", &GameHotfixConfig::CSharpHotfix),
                        JsonField("LuaHotfix", &GameHotfixConfig::LuaHotfix));
};

}  // namespace velmor
