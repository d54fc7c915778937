/*
 * Holds four integers, zero by default, and lists them at compile time: with labels in
 * kTaggedFields for editing, and again in kFields with kConfigFields appended.
 */
#pragma once

#include <tuple>

#include "devtools/config.h"
#include "devtools/tag_attribute.h"

namespace velmor {

// One seal entry of a battle slot.
struct Sign : Config<Sign> {
    int pos = 0;
    int id = 0;
    int level = 0;
    int awake = 0;

    static constexpr auto kTaggedFields = std::make_tuple(
        Tagged("pos", "咒印位置", &Sign::pos), Tagged("id", "咒印ID", &Sign::id),
        Tagged("level", "咒印等级", &Sign::level), Tagged("awake", "咒印觉醒", &Sign::awake));
    static constexpr auto kFields = std::tuple_cat(kTaggedFields, kConfigFields);
};

}  // namespace velmor
