#pragma once

#include <tuple>

#include "devtools/blood.h"
#include "devtools/card.h"
#include "devtools/equip.h"
#include "devtools/sign.h"
#include "devtools/skill.h"
#include "platform/engine/json_record.h"

namespace velmor {

// One battle slot: the card with its skills, equipment, bloodline and seal records.
struct Data {
    Card card;
    Skill skill;
    Equip equip;
    Blood blood;
    Sign sign;

    static constexpr auto kFields =
        std::make_tuple(JsonField("card", &Data::card), JsonField("skill", &Data::skill),
                        JsonField("equip", &Data::equip), JsonField("blood", &Data::blood),
                        JsonField("sign", &Data::sign));
};

}  // namespace velmor
