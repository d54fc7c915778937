/*
 * Holds a slot's card as plain integers and describes them in a compile-time table, so generic
 * code can save, label and edit each value without naming it. The record window reads and writes
 * the members through such tables, while the base adds the list, title and window place.
 */
#pragma once

#include <tuple>

#include "devtools/config.h"
#include "devtools/tag_attribute.h"

namespace velmor {

// The card placed in a battle slot: its levels, skills and combat values.
struct Card : Config<Card> {
    // The slot grid takes 0 as no card and highlights the slot's number for any other id.
    int id = 0;
    int lv = 0;
    int advance = 0;
    int normalskillid = 0;
    int normalskilllv = 0;
    int chakraskillid = 0;
    int chakraskilllv = 0;
    int passiveskillid = 0;
    int passiveskilllv = 0;
    int hp = 0;
    int crit = 0;
    int hit = 0;
    int dodge = 0;
    int nnAtk = 0;
    int atk = 0;
    int magicAtk = 0;
    int nnDef = 0;
    int def = 0;
    int magicDef = 0;
    int basicMp = 0;
    int mpValue = 0;
    int basicSp = 0;
    int spValue = 0;

    // A new member needs an entry here as well, or it is left out of kFields.
    static constexpr auto kTaggedFields = std::make_tuple(
        Tagged("id", "卡牌ID", &Card::id), Tagged("lv", "卡牌等级", &Card::lv),
        Tagged("advance", "进阶次数", &Card::advance),
        Tagged("normalskillid", "必杀ID", &Card::normalskillid),
        Tagged("normalskilllv", "必杀等级", &Card::normalskilllv),
        Tagged("chakraskillid", "查克拉ID", &Card::chakraskillid),
        Tagged("chakraskilllv", "查克拉等级", &Card::chakraskilllv),
        Tagged("passiveskillid", "被动ID", &Card::passiveskillid),
        Tagged("passiveskilllv", "被动等级", &Card::passiveskilllv),
        Tagged("hp", "血量", &Card::hp), Tagged("crit", "暴击", &Card::crit),
        Tagged("hit", "命中", &Card::hit), Tagged("dodge", "闪避", &Card::dodge),
        Tagged("nnAtk", "忍术转忍攻", &Card::nnAtk), Tagged("atk", "体术转体攻", &Card::atk),
        Tagged("magicAtk", "幻术转幻攻", &Card::magicAtk),
        Tagged("nnDef", "忍术转忍防", &Card::nnDef), Tagged("def", "体术转体防", &Card::def),
        Tagged("magicDef", "幻术转幻防", &Card::magicDef),
        Tagged("basicMp", "初始查克拉", &Card::basicMp),
        Tagged("mpValue", "查克拉恢复速率", &Card::mpValue),
        Tagged("basicSp", "初始怒气", &Card::basicSp),
        Tagged("spValue", "怒气成长", &Card::spValue));
    // The card's own 23 entries come first, then the base's 6, which makes 29 saved fields.
    static constexpr auto kFields = std::tuple_cat(kTaggedFields, kConfigFields);
};

}  // namespace velmor
