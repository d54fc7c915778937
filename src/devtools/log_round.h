#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "devtools/log_left.h"
#include "devtools/log_rigth.h"
#include "platform/engine/json_record.h"

namespace velmor {

// One round of a battle log: the units of both sides and the round's text lines, each
// a key, "|" and the text.
struct LogRound {
    int round = 0;
    std::vector<LogLeft> left;
    std::vector<LogRigth> rigth;
    std::vector<std::string> logs;

    static constexpr auto kFields =
        std::make_tuple(JsonField("round", &LogRound::round), JsonField("left", &LogRound::left),
                        JsonField("rigth", &LogRound::rigth), JsonField("logs", &LogRound::logs));
};

}  // namespace velmor
