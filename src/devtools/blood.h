/*
 * Describes a saved entry of four integers in a table pairing each key with its label and member,
 * then appends the base's list, title and window place.
 */
#pragma once

#include <tuple>

#include "devtools/config.h"
#include "devtools/tag_attribute.h"

namespace velmor {

// One bloodline entry of a battle slot.
struct Blood : Config<Blood> {
    int pos = 0;
    int id = 0;
    int level = 0;
    int awake = 0;

    static constexpr auto kTaggedFields = std::make_tuple(
        Tagged("pos", "血级位置", &Blood::pos), Tagged("id", "血继ID", &Blood::id),
        Tagged("level", "血继等级", &Blood::level), Tagged("awake", "血继觉醒", &Blood::awake));
    static constexpr auto kFields = std::tuple_cat(kTaggedFields, kConfigFields);
};

}  // namespace velmor
