/*
 * Defines the gifts of the daily check-in and gives the enumerators texts that serve as data, not
 * just as labels: the gift manager reads a gift's kind, skill and amount out of them. The
 * enumerators count up from 0 without gaps, so a value doubles as an index into the manager's
 * list. Adding or moving a gift therefore takes the same change, at the same place, in the enum
 * and in its table of names.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/EnumNames.h"

namespace game {

// The daily check-in's gifts in day order: member i is the gift of day i + 1. The name
// carries the gift: after "AddGem_" its gems, after a skill's name its charges.
enum class Gift : std::int32_t {
    // The first number in a name is the amount and the last only keeps names apart:
    // Gift_FreezeSkill_2_3 gives 2 charges, not 3.
    Gift_BoomFromSkySkill_2_1,
    Gift_AddGem_20,
    Gift_FreezeSkill_2_1,
    Gift_AddGem_30,
    Gift_AddBloodSkill_2,
    Gift_AddGem_40,
    Gift_AddGem_50,
    Gift_FreezeSkill_2_2,
    Gift_GuardiaSkill_2_1,
    Gift_AddGem_60,
    Gift_MineOnRoadSkill_2_1,
    Gift_FreezeSkill_2_3,
    Gift_BoomFromSkySkill_2_2,
    Gift_AddGem_70,
    Gift_GuardiaSkill_2_2,
    Gift_FreezeSkill_2_4,
    Gift_MineOnRoadSkill_2_2,
    Gift_AddGem_75,
    Gift_AddBlood_2_1,
    Gift_BoomFromSkySkill_2_3,
    Gift_FreezeSkill_2_5,
    Gift_AddGem_80,
    Gift_AddBlood_2_2,
    Gift_GuardiaSkill_2_3,
    Gift_BoomFromSkySkill_2_4,
    Gift_MineOnRoadSkill_2_3,
    Gift_AddGem_90,
    Gift_AddBlood_2_3,
    Gift_AddBlood_2_4,
    Gift_MineOnRoadSkill_2_4,
    Gift_AddGem_120,
    Gift_AddBlood_2_5,
    Gift_FreezeSkill_2_6,
    Gift_BoomFromSkySkill_2_5,
    Gift_AddGem_200,
};

// Decides which counter a granted gift raises: the charges of its skill or the player's gems.
enum class KIND_OF_GIFT : std::int32_t { Gifl_Is_Skill, Gift_Is_Gem };

template <>
struct EnumNames<Gift> {
    // Listed in enumerator order. Editing a number or a skill word here changes the gift that
    // DefaultGifts builds: "Gift_AddGem_75" yields 75 gems.
    static constexpr auto names = std::to_array<std::string_view>({
        "Gift_BoomFromSkySkill_2_1",
        "Gift_AddGem_20",
        "Gift_FreezeSkill_2_1",
        "Gift_AddGem_30",
        "Gift_AddBloodSkill_2",
        "Gift_AddGem_40",
        "Gift_AddGem_50",
        "Gift_FreezeSkill_2_2",
        "Gift_GuardiaSkill_2_1",
        "Gift_AddGem_60",
        "Gift_MineOnRoadSkill_2_1",
        "Gift_FreezeSkill_2_3",
        "Gift_BoomFromSkySkill_2_2",
        "Gift_AddGem_70",
        "Gift_GuardiaSkill_2_2",
        "Gift_FreezeSkill_2_4",
        "Gift_MineOnRoadSkill_2_2",
        "Gift_AddGem_75",
        "Gift_AddBlood_2_1",
        "Gift_BoomFromSkySkill_2_3",
        "Gift_FreezeSkill_2_5",
        "Gift_AddGem_80",
        "Gift_AddBlood_2_2",
        "Gift_GuardiaSkill_2_3",
        "Gift_BoomFromSkySkill_2_4",
        "Gift_MineOnRoadSkill_2_3",
        "Gift_AddGem_90",
        "Gift_AddBlood_2_3",
        "Gift_AddBlood_2_4",
        "Gift_MineOnRoadSkill_2_4",
        "Gift_AddGem_120",
        "Gift_AddBlood_2_5",
        "Gift_FreezeSkill_2_6",
        "Gift_BoomFromSkySkill_2_5",
        "Gift_AddGem_200",
    });
};

template <>
struct EnumNames<KIND_OF_GIFT> {
    static constexpr auto names = std::to_array<std::string_view>({"Gifl_Is_Skill", "Gift_Is_Gem"});
};

}  // namespace game
