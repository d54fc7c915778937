/*
 * Holds three pairs of id and level, zero by default, and describes them in a compile-time table
 * that EditableFields can walk.
 */
#pragma once

#include <tuple>

#include "devtools/config.h"
#include "devtools/tag_attribute.h"

namespace velmor {

// The skills of the card in a battle slot.
struct Skill : Config<Skill> {
    int id = 0;
    int level = 0;
    int cha_id = 0;
    int cha_level = 0;
    int passive_id = 0;
    int passive_level = 0;

    static constexpr auto kTaggedFields = std::make_tuple(
        Tagged("id", "必杀ID", &Skill::id), Tagged("level", "必杀等级", &Skill::level),
        Tagged("cha_id", "查克拉ID", &Skill::cha_id),
        Tagged("cha_level", "查克拉等级", &Skill::cha_level),
        Tagged("passive_id", "被动技能ID", &Skill::passive_id),
        Tagged("passive_level", "被动技能等级", &Skill::passive_level));
    // Starts from kTaggedFields, so a member added there also appears here, ahead of
    // kConfigFields.
    static constexpr auto kFields = std::tuple_cat(kTaggedFields, kConfigFields);
};

}  // namespace velmor
