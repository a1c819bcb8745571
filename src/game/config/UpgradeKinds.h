/*
 * Lists the permanent upgrades as an enum and gives each member its text through an EnumNames
 * specialisation. Nothing but position links the two lists, so a member added, removed or moved in
 * one needs the same change in the other. The texts are also what UpgradeData::strId holds, so
 * they act as stored keys and not just as labels.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/EnumNames.h"

// The permanent upgrades; names are the keys of the upgrade table's rows.
namespace game::TheEnumManager {

// No member sets its own value, so they run from 0 without gaps, and inserting one shifts all
// those after it. The damage, range and price trios need not follow TOWER order, because
// tower_kinds::kRows names each member it uses.
enum class UPGRADE : std::int32_t {
    Skill_MoreRangeForFireFromSky,
    Skill_MoreRangeForMineOnRoad,
    Skill_MoreTimeForFreeze,
    Reinforcement_2To3Man,
    Reinforcement_MoreTimelife30Percent,
    Reinforcement_MoreTimelife50Percent,
    Reinforcement_MoreHp,
    Enemy_ReduceMovementSpeedAll,
    Enemy_ReduceMovementSpeed_Airforce,
    Enemy_ReduceMovementSpeed_Infantry,
    Enemy_ReduceDamage,
    Boss_ReduceMovementSpeed,
    TowerArcher_MoreDamage,
    TowerArcher_MoreRange,
    TowerArcher_ReducePriceToBuild,
    TowerThunder_MoreDamage,
    TowerThunder_MoreRange,
    TowerThunder_ReducePriceToBuild,
    TowerGunmen_MoreDamage,
    TowerGunmen_MoreRange,
    TowerGunmen_ReducePriceToBuild,
    TowerMagic_MoreDamage,
    TowerMagic_MoreRange,
    TowerMagic_ReducePriceToBuild,
    TowerPoison_MoreDamage,
    TowerPoison_MoreRange,
    TowerPoison_ReducePriceToBuild,
    TowerRocketLaucher_MoreDamage,
    TowerRocketLaucher_MoreRange,
    TowerRocketLaucher_ReducePriceToBuild,
    TowerCannonner_MoreDamage,
    TowerCannonner_MoreRange,
    TowerCannonner_ReducePriceToBuild,
    Other_ReducePriceTowerToBuildForAllTower,
    Other_MoreAttackSpeedForAllTower,
};

}  // namespace game::TheEnumManager

namespace game {

// Index i holds the text of the member with value i: Skill_MoreTimeForFreeze has value 2 and is
// the third string. std::to_array takes its length from the list, so the array by itself does not
// notice a missing string.
template <>
struct EnumNames<TheEnumManager::UPGRADE> {
    static constexpr auto names = std::to_array<std::string_view>({
        "Skill_MoreRangeForFireFromSky",
        "Skill_MoreRangeForMineOnRoad",
        "Skill_MoreTimeForFreeze",
        "Reinforcement_2To3Man",
        "Reinforcement_MoreTimelife30Percent",
        "Reinforcement_MoreTimelife50Percent",
        "Reinforcement_MoreHp",
        "Enemy_ReduceMovementSpeedAll",
        "Enemy_ReduceMovementSpeed_Airforce",
        "Enemy_ReduceMovementSpeed_Infantry",
        "Enemy_ReduceDamage",
        "Boss_ReduceMovementSpeed",
        "TowerArcher_MoreDamage",
        "TowerArcher_MoreRange",
        "TowerArcher_ReducePriceToBuild",
        "TowerThunder_MoreDamage",
        "TowerThunder_MoreRange",
        "TowerThunder_ReducePriceToBuild",
        "TowerGunmen_MoreDamage",
        "TowerGunmen_MoreRange",
        "TowerGunmen_ReducePriceToBuild",
        "TowerMagic_MoreDamage",
        "TowerMagic_MoreRange",
        "TowerMagic_ReducePriceToBuild",
        "TowerPoison_MoreDamage",
        "TowerPoison_MoreRange",
        "TowerPoison_ReducePriceToBuild",
        "TowerRocketLaucher_MoreDamage",
        "TowerRocketLaucher_MoreRange",
        "TowerRocketLaucher_ReducePriceToBuild",
        "TowerCannonner_MoreDamage",
        "TowerCannonner_MoreRange",
        "TowerCannonner_ReducePriceToBuild",
        "Other_ReducePriceTowerToBuildForAllTower",
        "Other_MoreAttackSpeedForAllTower",
    });
};

}  // namespace game
