#pragma once

#include <tuple>

#include "devtools/tag_attribute.h"

namespace velmor {

// The state of a unit of the right side in one round of a battle log.
struct LogRigth {
    int pos = 0;
    int id = 0;
    int hp = 0;
    int bi = 0;
    int cha = 0;

    static constexpr auto kTaggedFields = std::make_tuple(
        Tagged("pos", "敌方", &LogRigth::pos), Tagged("id", "卡牌ID", &LogRigth::id),
        Tagged("hp", "剩余血量", &LogRigth::hp), Tagged("bi", "释放必杀", &LogRigth::bi),
        Tagged("cha", "释放查克拉", &LogRigth::cha));
    static constexpr auto kFields = kTaggedFields;
};

}  // namespace velmor
