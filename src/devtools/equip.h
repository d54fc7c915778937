/*
 * Describes a saved entry of five integers in a table of keys, labels and members.
 */
#pragma once

#include <tuple>

#include "devtools/config.h"
#include "devtools/tag_attribute.h"

namespace velmor {

// One equipment entry of a battle slot.
struct Equip : Config<Equip> {
    int pos = 0;
    int id = 0;
    int level = 0;
    int awake = 0;
    int up = 0;

    static constexpr auto kTaggedFields = std::make_tuple(
        Tagged("pos", "装备位置", &Equip::pos), Tagged("id", "装备ID", &Equip::id),
        Tagged("level", "装备等级", &Equip::level), Tagged("awake", "觉醒次数", &Equip::awake),
        Tagged("up", "升华次数", &Equip::up));
    // The base's fields are appended, so nested entries, title and window place are saved with the
    // item's own values.
    static constexpr auto kFields = std::tuple_cat(kTaggedFields, kConfigFields);
};

}  // namespace velmor
