#pragma once

#include <tuple>

#include "devtools/tag_attribute.h"

namespace velmor {

// The state of a unit of the left side in one round of a battle log.
struct LogLeft {
    int pos = 0;
    int id = 0;
    int hp = 0;
    int bi = 0;
    int cha = 0;

    static constexpr auto kTaggedFields = std::make_tuple(
        Tagged("pos", "我方", &LogLeft::pos), Tagged("id", "卡牌ID", &LogLeft::id),
        Tagged("hp", "剩余血量", &LogLeft::hp), Tagged("bi", "释放必杀", &LogLeft::bi),
        Tagged("cha", "释放查克拉", &LogLeft::cha));
    static constexpr auto kFields = kTaggedFields;
};

}  // namespace velmor
