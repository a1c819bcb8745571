/*
 * Numbers the enemy kinds and pairs each number with its text name. The names are more than
 * labels: the row key is built from them and IsBoss searches them, so renaming a kind can change
 * both results. Enumerators and names must stay in the same order, because each name stands at the
 * index equal to its enumerator's value.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/foundation/EnumNames.h"

// The enemy kinds and the groups that upgrades and towers single out.
namespace game::TheEnumManager {

// 0-32 are the ordinary kinds (the pooled ones), 33-49 the bosses.
enum class ENEMY : std::int32_t {
    // Values count up from 0 without gaps, so enemy_bad is 0 and enemy_airship is 32. Inserting a
    // kind in the middle shifts every later value, and its name must go in at the same place in
    // the list below.
    enemy_bad,
    enemy_bandit_with_axe,
    enemy_bandit_with_knife,
    enemy_bandit_with_sword,
    enemy_bandit_with_woodden_mace,
    enemy_bandit_with_woodden_sword,
    enemy_bandit_with_mace,
    enemy_bone,
    enemy_bug,
    enemy_executioner,
    enemy_fat_man,
    enemy_mercenary_green,
    enemy_mercenary_red_hair,
    enemy_red_bull,
    enemy_snail,
    enemy_spide_blue,
    enemy_spide_gray,
    enemy_spide_red,
    enemy_spide_yellow,
    enemy_the_dead,
    enemy_wofl_blue,
    enemy_wofl_gray,
    enemy_wofl_green,
    enemy_wofl_horn_blue,
    enemy_wofl_horn_gray,
    enemy_wofl_horn_green,
    enemy_wofl_soldier_blue,
    enemy_wofl_soldier_gray,
    enemy_wofl_soldier_green,
    enemy_soldier_axe,
    enemy_soldier_sword,
    enemy_flying_wood,
    enemy_airship,
    // The first boss has value 33 and the last one 49. A new ordinary kind belongs before this
    // line to keep the two ranges unbroken.
    boss_bad,
    boss_bear,
    boss_bone,
    boss_kingkong,
    boss_sung_bo,
    boss_toc_vang,
    boss_ariship,
    boss_bad_black,
    boss_bandit_with_sword,
    boss_bandit_with_woodden_mace,
    boss_bug,
    boss_flying_wood,
    boss_spide_blue,
    boss_spide_red,
    boss_the_dead,
    boss_bandit_with_mace,
    boss_spide_yellow,
};

// Values 0 to 2, in the same order as the three names given further down.
enum class ENEMY_KIND : std::int32_t { All, Airforce, Infantry };

}  // namespace game::TheEnumManager

namespace game {

template <>
struct EnumNames<TheEnumManager::ENEMY> {
    // One entry for each of the 50 kinds, in declaration order: index 7 holds enemy_bone, whose
    // value is 7. An ordinary kind must not have "boss" anywhere in its name, or IsBoss would
    // count it as one.
    static constexpr auto names = std::to_array<std::string_view>({
        "enemy_bad",
        "enemy_bandit_with_axe",
        "enemy_bandit_with_knife",
        "enemy_bandit_with_sword",
        "enemy_bandit_with_woodden_mace",
        "enemy_bandit_with_woodden_sword",
        "enemy_bandit_with_mace",
        "enemy_bone",
        "enemy_bug",
        "enemy_executioner",
        "enemy_fat_man",
        "enemy_mercenary_green",
        "enemy_mercenary_red_hair",
        "enemy_red_bull",
        "enemy_snail",
        "enemy_spide_blue",
        "enemy_spide_gray",
        "enemy_spide_red",
        "enemy_spide_yellow",
        "enemy_the_dead",
        "enemy_wofl_blue",
        "enemy_wofl_gray",
        "enemy_wofl_green",
        "enemy_wofl_horn_blue",
        "enemy_wofl_horn_gray",
        "enemy_wofl_horn_green",
        "enemy_wofl_soldier_blue",
        "enemy_wofl_soldier_gray",
        "enemy_wofl_soldier_green",
        "enemy_soldier_axe",
        "enemy_soldier_sword",
        "enemy_flying_wood",
        "enemy_airship",
        "boss_bad",
        "boss_bear",
        "boss_bone",
        "boss_kingkong",
        "boss_sung_bo",
        "boss_toc_vang",
        "boss_ariship",
        "boss_bad_black",
        "boss_bandit_with_sword",
        "boss_bandit_with_woodden_mace",
        "boss_bug",
        "boss_flying_wood",
        "boss_spide_blue",
        "boss_spide_red",
        "boss_the_dead",
        "boss_bandit_with_mace",
        "boss_spide_yellow",
    });
};

template <>
struct EnumNames<TheEnumManager::ENEMY_KIND> {
    static constexpr auto names = std::to_array<std::string_view>({"All", "Airforce", "Infantry"});
};

}  // namespace game

namespace game::TheEnumManager {

// The enemy table's row key: the name in lower case.
std::string EnemyRowKey(ENEMY enemy);
// Bosses are exactly the kinds whose name contains "boss".
bool IsBoss(ENEMY enemy);

}  // namespace game::TheEnumManager
