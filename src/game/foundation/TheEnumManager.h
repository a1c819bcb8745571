/*
 * Defines enumerations shared across the game and pairs each with a table of its names. The
 * enumerations are nested in a class that serves purely as a scope, and the EnumNames
 * specialisations after it list the names in declaration order, so entry i belongs to the
 * enumerator with value i. The static methods work from those names: they build row keys, read a
 * skill back from text and tell bosses from ordinary enemies. Adding an enumerator therefore takes
 * two edits at the same position, one in the enum and one in its array.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/foundation/EnumNames.h"

namespace game {

// The enumerations the whole game speaks in. Values are dense from 0 in declaration
// order: designer lists (pools, enemy templates) are indexed by them, so members are
// never reordered or given explicit values.
class TheEnumManager {
public:
    // No object is ever needed: the class holds just nested types and static methods, reached as
    // TheEnumManager::TOWER and the like.
    TheEnumManager() = delete;

    enum class KIND_OF_MAPS : std::int32_t { GlassMap, RedLand, SnowLand };

    // This order recurs in STAR and in both runs of star boards in BOARD_INFO, so a new difficulty
    // needs a matching entry in each of them.
    enum class DIFFICUFT : std::int32_t { Normal, Hard, Nightmate };

    // The number in a name is one more than the value: Level_1 is 0 and Level_10 is 9. Code that
    // turns a value into a level number has to add 1.
    enum class LEVEL_DIFFICIFT : std::int32_t {
        Level_1,
        Level_2,
        Level_3,
        Level_4,
        Level_5,
        Level_6,
        Level_7,
        Level_8,
        Level_9,
        Level_10,
    };

    enum class ITEMS : std::int32_t { Background, PointBuilding, Tower, Hero, StartingWaveMark };

    // New items belong at the end. Inserting one after BowDetail (3) would move CrackHole from 4
    // to 5 and leave every later entry of a list indexed by these values one place off.
    enum class ITEMS_POOLING : std::int32_t {
        Bullet_TowerStone,
        Bullet_TowerArcher,
        Bullet_TowerMagic,
        BowDetail,
        CrackHole,
        BloodOfEnemy,
        Explosion_of_mine,
        FreezeEff,
        Smock,
        FireFromSky,
        CircleLight_Freeze,
        BloodMark,
        CircleLight_Hero,
        Bullet_RocketLaucher,
        Explosion_of_Rocket,
        Bullet_Posion,
        Explosion_Poision,
        EffEnemyText,
        Effect_LevelUp,
    };

    enum class SCENE : std::int32_t {
        Gameplay,
        LevelSelection,
        Menu,
        Upgrade,
        EndGame,
        Encyclopedia,
    };

    // The plain soldier shares this enumeration with the towers. A loop over values 0 to 8 meets
    // it at 4, between tower_cannonner and tower_gunmen, and its row keys start with "soldier_"
    // rather than "tower_".
    enum class TOWER : std::int32_t {
        tower_soldier,
        tower_magic,
        tower_archer,
        tower_cannonner,
        soldier,
        tower_gunmen,
        tower_poison,
        tower_rocket_laucher,
        tower_thunder,
    };

    // Counts from 0, so level_1 is 0 and level_4 is 3. Adding 1 to a value gives the next level,
    // except at level_4, which has none after it.
    enum class TOWER_LEVEL : std::int32_t { level_1, level_2, level_3, level_4 };

    // 0-32 are the ordinary kinds (the pooled ones), 33-49 the bosses.
    enum class ENEMY : std::int32_t {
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
        // The bosses start here at 33. An ordinary kind added above would shift all of them, and
        // one added after the last boss would break the split into two ranges. IsBoss does not
        // look at the range: it goes by the name, so a new boss must have "boss" in its name as
        // well as a place in this run.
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

    // All comes first, so a value-initialised ENEMY_KIND is All.
    enum class ENEMY_KIND : std::int32_t { All, Airforce, Infantry };

    enum class BOARD_INFO : std::int32_t {
        GemBoard,
        CoinBoard,
        WaveBoard,
        HeartBoard,
        // Three boards in DIFFICUFT order, starting at 4: the board for a difficulty is 4 plus its
        // value, so Hard (1) gives 5.
        StarToUpgradeBoard_Normal,
        StarToUpgradeBoard_Hard,
        StarToUpgradeBoard_Nightmate,
        // The same order again, starting at 7: Nightmate (2) gives 9. A board inserted before
        // either run changes its starting number.
        TotalStarBoard_Normal,
        TotalStarBoard_Hard,
        TotalStarBoard_Nightmate,
    };

    // Same numbers as DIFFICUFT: each difficulty pays in the colour of its number.
    enum class STAR : std::int32_t { white, blue, yellow };

    // Value 0 has no name: it is also the kind of a shop row whose kind text is not
    // recognised, and no shop panel lists it.
    enum class KIND_OF_SHOP : std::int32_t { Reserved, ShopCoin, ShopSkill };

    // Values run from 0 to 34, grouped by what the upgrade affects. The group is carried by the
    // prefix of the name and by the position, not by a separate type.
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
        // From here to 32 each of seven towers has three upgrades in a fixed order: damage, range,
        // build price. With the towers counted from 0 in this list, a value is 12 + 3 * tower +
        // upgrade, so TowerMagic_MoreRange is 12 + 3 * 3 + 1 = 22. The towers are not in TOWER
        // order (tower_magic is 1 there), so a TOWER value cannot be used as the tower number, and
        // tower_soldier has no upgrades here.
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
        // The last two, 33 and 34, name all towers instead of a single one.
        Other_ReducePriceTowerToBuildForAllTower,
        Other_MoreAttackSpeedForAllTower,
    };

    // Null is last, with value 5, so the real skills keep 0 to 4 and can index a list directly. A
    // value-initialised SKILL is therefore skill_guardian, not Null: "no skill" has to be set
    // explicitly.
    enum class SKILL : std::int32_t {
        skill_guardian,
        skill_freeze,
        skill_fire_of_lord,
        skill_mine_on_road,
        skill_poison,
        Null,
    };

    // The skill whose name equals the text exactly (case-sensitive); Null otherwise.
    static SKILL ConverStringToEnum_Skill(std::string_view text);

    // The tower table's row key: "tower_archer" at "level_2" is "tower_archer_level_2".
    static std::string TowerRowKey(TOWER tower, TOWER_LEVEL level);
    // The enemy table's row key: the name in lower case.
    static std::string EnemyRowKey(ENEMY enemy);
    // Bosses are exactly the kinds whose name contains "boss".
    static bool IsBoss(ENEMY enemy);
};

// The specialisations stand after the class because they name its nested enumerations. Each must
// be declared before any code that would instantiate EnumNames for that type, which is why the
// methods that use the names are defined in the .cpp file.
template <>
struct EnumNames<TheEnumManager::KIND_OF_MAPS> {
    // A static constexpr member is implicitly inline, so this header can be included in many
    // source files without duplicate definitions. std::to_array takes the length from the list, so
    // no count has to be kept in step.
    static constexpr auto names =
        std::to_array<std::string_view>({"GlassMap", "RedLand", "SnowLand"});
};

template <>
struct EnumNames<TheEnumManager::DIFFICUFT> {
    static constexpr auto names = std::to_array<std::string_view>({"Normal", "Hard", "Nightmate"});
};

template <>
struct EnumNames<TheEnumManager::LEVEL_DIFFICIFT> {
    // These differ from the TOWER_LEVEL names only in the capital letter: "Level_1" here,
    // "level_1" there. A case-sensitive comparison keeps them apart.
    static constexpr auto names = std::to_array<std::string_view>({
        "Level_1",
        "Level_2",
        "Level_3",
        "Level_4",
        "Level_5",
        "Level_6",
        "Level_7",
        "Level_8",
        "Level_9",
        "Level_10",
    });
};

template <>
struct EnumNames<TheEnumManager::ITEMS> {
    static constexpr auto names = std::to_array<std::string_view>(
        {"Background", "PointBuilding", "Tower", "Hero", "StartingWaveMark"});
};

template <>
struct EnumNames<TheEnumManager::ITEMS_POOLING> {
    // Nineteen entries for values 0 to 18. Two entries swapped here would still compile but give
    // both items the wrong name.
    static constexpr auto names = std::to_array<std::string_view>({
        "Bullet_TowerStone",
        "Bullet_TowerArcher",
        "Bullet_TowerMagic",
        "BowDetail",
        "CrackHole",
        "BloodOfEnemy",
        "Explosion_of_mine",
        "FreezeEff",
        "Smock",
        "FireFromSky",
        "CircleLight_Freeze",
        "BloodMark",
        "CircleLight_Hero",
        "Bullet_RocketLaucher",
        "Explosion_of_Rocket",
        "Bullet_Posion",
        "Explosion_Poision",
        "EffEnemyText",
        "Effect_LevelUp",
    });
};

template <>
struct EnumNames<TheEnumManager::SCENE> {
    static constexpr auto names = std::to_array<std::string_view>(
        {"Gameplay", "LevelSelection", "Menu", "Upgrade", "EndGame", "Encyclopedia"});
};

template <>
struct EnumNames<TheEnumManager::TOWER> {
    // These are the first half of the tower table's row keys, so changing an entry changes which
    // rows are found: value 7 at level_4 asks for "tower_rocket_laucher_level_4".
    static constexpr auto names = std::to_array<std::string_view>({
        "tower_soldier",
        "tower_magic",
        "tower_archer",
        "tower_cannonner",
        "soldier",
        "tower_gunmen",
        "tower_poison",
        "tower_rocket_laucher",
        "tower_thunder",
    });
};

template <>
struct EnumNames<TheEnumManager::TOWER_LEVEL> {
    // The second half of a tower row key. TowerRowKey adds the underscore between the halves, so
    // none belongs here.
    static constexpr auto names =
        std::to_array<std::string_view>({"level_1", "level_2", "level_3", "level_4"});
};

template <>
struct EnumNames<TheEnumManager::ENEMY> {
    // Each entry does two jobs: in lower case it is the enemy's row key, and the letters "boss" in
    // it make IsBoss true. A changed spelling must be matched in the enemy table.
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

template <>
struct EnumNames<TheEnumManager::BOARD_INFO> {
    // Entries 4 to 6 and 7 to 9 end in the DIFFICUFT names, in the same order.
    static constexpr auto names = std::to_array<std::string_view>({
        "GemBoard",
        "CoinBoard",
        "WaveBoard",
        "HeartBoard",
        "StarToUpgradeBoard_Normal",
        "StarToUpgradeBoard_Hard",
        "StarToUpgradeBoard_Nightmate",
        "TotalStarBoard_Normal",
        "TotalStarBoard_Hard",
        "TotalStarBoard_Nightmate",
    });
};

template <>
struct EnumNames<TheEnumManager::STAR> {
    static constexpr auto names = std::to_array<std::string_view>({"white", "blue", "yellow"});
};

template <>
struct EnumNames<TheEnumManager::KIND_OF_SHOP> {
    // The first entry holds the place of Reserved, which keeps "ShopCoin" at index 1 and
    // "ShopSkill" at index 2.
    static constexpr auto names = std::to_array<std::string_view>({"", "ShopCoin", "ShopSkill"});
};

template <>
struct EnumNames<TheEnumManager::UPGRADE> {
    // Keeps the enumeration's groups of three per tower, from index 12 to 32; an entry out of
    // place would name a different upgrade.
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

template <>
struct EnumNames<TheEnumManager::SKILL> {
    // "Null" is listed like any other name, so the text "Null" and an unknown text both give
    // SKILL::Null and a caller cannot tell them apart.
    static constexpr auto names = std::to_array<std::string_view>({
        "skill_guardian",
        "skill_freeze",
        "skill_fire_of_lord",
        "skill_mine_on_road",
        "skill_poison",
        "Null",
    });
};

}  // namespace game
