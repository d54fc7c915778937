#pragma once

#include <tuple>
#include <vector>

#include "devtools/data.h"
#include "platform/engine/json_record.h"

namespace velmor {

// A battle event, the root record of its file: the battle slots (0 to 5 on the left
// side, 6 to 11 on the right) and the switches handed to the battle scripts.
struct AllData {
    static constexpr int kSlotCount = 12;
    static constexpr int kSlotsPerSide = 6;

    std::vector<Data> teams;
    bool isPve = true;
    bool isPlay = true;
    int Map = 0;

    static constexpr auto kFields =
        std::make_tuple(JsonField("teams", &AllData::teams), JsonField("isPve", &AllData::isPve),
                        JsonField("isPlay", &AllData::isPlay), JsonField("Map", &AllData::Map));

    // A new event: twelve slots whose equipment, bloodline and seal records hold their
    // entries (positions counted from 0) in a larger window.
    static AllData NewEvent();
};

}  // namespace velmor
