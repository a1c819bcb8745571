/*
 * Pins the numbers and names of the game's enums and checks the conversions between values and
 * text. Selected members are compared during compilation, so a shifted number or a changed name
 * stops the build. Typed tests then walk the listed enums at run time, relying on values that run
 * from 0 up to the count without gaps. The remaining tests cover helpers that build on those
 * names: parsing with a fallback, row keys, the boss check and lower-casing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/battle/EnemyKinds.h"
#include "game/battle/EnemyStatus.h"
#include "game/battle/InputPlayer.h"
#include "game/battle/MapItems.h"
#include "game/battle/PoolItems.h"
#include "game/battle/SupporterKind.h"
#include "game/config/Difficulty.h"
#include "game/config/SceneNames.h"
#include "game/config/ShopKinds.h"
#include "game/config/SkillKinds.h"
#include "game/config/TowerKinds.h"
#include "game/config/UpgradeKinds.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/TheEventManager.h"
#include "game/foundation/TheGameStatusManager.h"
#include "game/hud/BoardKinds.h"
#include "game/services/RewardedVideoID.h"
#include "game/services/SoundInGame.h"
#include "game/ui/NoteID.h"
#include "game/ui/PopupID.h"

namespace {

namespace TheEnumManager = game::TheEnumManager;
using ENEMY = TheEnumManager::ENEMY;
using SKILL = TheEnumManager::SKILL;
using TOWER = TheEnumManager::TOWER;
using TOWER_LEVEL = TheEnumManager::TOWER_LEVEL;
using KIND_OF_SHOP = TheEnumManager::KIND_OF_SHOP;

// The telling rows: designer lists are indexed by these numbers, and a name out of
// step with its member would break a row key. Checked at compile time.
template <class E>
constexpr bool Member(E value, std::int32_t number, std::string_view name) {
    // Number and name are tested together, so a member that was moved without its name, or the
    // other way round, fails. NameOf has to be usable in constant expressions for this.
    return static_cast<std::int32_t>(value) == number && game::NameOf(value) == name;
}
// A count together with the number of the last member guards the end of an enum: 3 kinds, the last
// being number 2. Appending a member breaks the count even though the existing numbers stay.
static_assert(game::EnumCount<TheEnumManager::KIND_OF_MAPS>() == 3);
static_assert(Member(TheEnumManager::KIND_OF_MAPS::SnowLand, 2, "SnowLand"));
static_assert(Member(TheEnumManager::DIFFICUFT::Nightmate, 2, "Nightmate"));
static_assert(Member(TheEnumManager::LEVEL_DIFFICIFT::Level_10, 9, "Level_10"));
static_assert(Member(TheEnumManager::ITEMS::StartingWaveMark, 4, "StartingWaveMark"));
static_assert(game::EnumCount<TheEnumManager::ITEMS_POOLING>() == 19);
static_assert(Member(TheEnumManager::ITEMS_POOLING::CircleLight_Hero, 12, "CircleLight_Hero"));
static_assert(Member(TheEnumManager::ITEMS_POOLING::Bullet_RocketLaucher, 13,
                     "Bullet_RocketLaucher"));
static_assert(Member(TheEnumManager::ITEMS_POOLING::Effect_LevelUp, 18, "Effect_LevelUp"));
static_assert(Member(TheEnumManager::SCENE::Encyclopedia, 5, "Encyclopedia"));
static_assert(Member(TOWER::soldier, 4, "soldier"));
static_assert(Member(TOWER::tower_thunder, 8, "tower_thunder"));
static_assert(Member(TOWER_LEVEL::level_4, 3, "level_4"));
// Fifty kinds are numbered 0 to 49, with boss_spide_yellow as the last.
static_assert(game::EnumCount<ENEMY>() == 50);
// Numbers 32 and 33 are the border between ordinary enemies and bosses that the IsBoss test
// depends on, so inserting a kind before it would be caught here.
static_assert(Member(ENEMY::enemy_airship, 32, "enemy_airship"));
static_assert(Member(ENEMY::boss_bad, 33, "boss_bad"));
static_assert(Member(ENEMY::boss_spide_yellow, 49, "boss_spide_yellow"));
static_assert(Member(TheEnumManager::ENEMY_KIND::Infantry, 2, "Infantry"));
static_assert(Member(TheEnumManager::BOARD_INFO::TotalStarBoard_Nightmate, 9,
                     "TotalStarBoard_Nightmate"));
static_assert(Member(TheEnumManager::STAR::yellow, 2, "yellow"));
static_assert(Member(KIND_OF_SHOP::ShopSkill, 2, "ShopSkill"));
static_assert(game::EnumCount<TheEnumManager::UPGRADE>() == 35);
static_assert(Member(TheEnumManager::UPGRADE::Boss_ReduceMovementSpeed, 11,
                     "Boss_ReduceMovementSpeed"));
static_assert(Member(TheEnumManager::UPGRADE::Other_MoreAttackSpeedForAllTower, 34,
                     "Other_MoreAttackSpeedForAllTower"));
// Null is a regular member with a number and a name, not a marker outside the table.
static_assert(Member(SKILL::Null, 5, "Null"));
static_assert(Member(game::EnemySTATUS::CompleteMission, 4, "CompleteMission"));
static_assert(Member(game::InputPlayer::ClickHero, 3, "ClickHero"));
static_assert(Member(game::PopupID::Tutorial, 11, "Tutorial"));
static_assert(Member(game::NoteID::AddContent, 8, "AddContent"));
static_assert(Member(game::SoundInGame::battle_new_wave, 12, "battle_new_wave"));
static_assert(Member(game::SoundInGame::soldier_no_fair, 38, "soldier_no_fair"));
static_assert(Member(game::SUPPORTER::MineOnTheRoad, 1, "MineOnTheRoad"));
static_assert(Member(game::RewardedVideoID::GetGift_Pack3, 4, "GetGift_Pack3"));
static_assert(Member(game::EventID::ROCKET_EXPLOSION, 6, "ROCKET_EXPLOSION"));
static_assert(Member(game::EventID::SKILL_SELECTED, 13, "SKILL_SELECTED"));
static_assert(Member(game::EnemyEventID::OnEnemyHitRocket, 3, "OnEnemyHitRocket"));
static_assert(Member(game::TheGameStatusManager::GAME_STATUS::Gameover, 4, "Gameover"));

// The fixture is empty; it only gives the typed tests a type parameter, so that each enum is run
// and reported separately.
template <class E>
class EveryEnum : public ::testing::Test {};

using AllEnums = ::testing::Types<
    TheEnumManager::KIND_OF_MAPS, TheEnumManager::DIFFICUFT, TheEnumManager::LEVEL_DIFFICIFT,
    TheEnumManager::ITEMS, TheEnumManager::ITEMS_POOLING, TheEnumManager::SCENE, TOWER, TOWER_LEVEL,
    ENEMY, TheEnumManager::ENEMY_KIND, TheEnumManager::BOARD_INFO, TheEnumManager::STAR,
    KIND_OF_SHOP, TheEnumManager::UPGRADE, SKILL, game::EnemySTATUS, game::InputPlayer,
    game::PopupID, game::NoteID, game::SoundInGame, game::SUPPORTER, game::RewardedVideoID,
    game::EventID, game::EnemyEventID, game::TheGameStatusManager::GAME_STATUS>;
// An enum gets the two typed tests only if it stands in the AllEnums list, so a new one has to be
// added there.
TYPED_TEST_SUITE(EveryEnum, AllEnums);

TYPED_TEST(EveryEnum, EveryValueRoundTripsThroughItsName) {
    using E = TypeParam;
    // With a fixed 32-bit underlying type, casting a number such as -1 to the enum is well
    // defined, which the next test makes use of.
    static_assert(std::is_same_v<std::underlying_type_t<E>, std::int32_t>);
    std::set<std::string> seen;
    for (std::int32_t i = 0; i < game::EnumCount<E>(); ++i) {
        const E value = static_cast<E>(i);
        const std::string name = game::ToString(value);
        SCOPED_TRACE(name);
        // Value 0 of this enum has an empty name on purpose. Empty text does not parse, so the
        // round trip below cannot hold for it.
        if (std::is_same_v<E, KIND_OF_SHOP> && i == 0) {
            EXPECT_EQ(name, "");
            continue;
        }
        ASSERT_FALSE(name.empty());
        // insert reports false for a name already in the set; with two members of one name,
        // parsing could return only one of them.
        EXPECT_TRUE(seen.insert(name).second) << "duplicate name";
        EXPECT_EQ(game::TryParse<E>(name), value);
        EXPECT_EQ(game::ToLowerKey(value), game::AsciiToLower(name));
    }
}

TYPED_TEST(EveryEnum, ValuesOutsideTheTableHaveNoName) {
    using E = TypeParam;
    // These are the nearest values beyond either end of the table.
    for (const std::int32_t outside : {-1, game::EnumCount<E>()}) {
        const E value = static_cast<E>(outside);
        EXPECT_FALSE(game::IsDefined(value));
        EXPECT_EQ(game::NameOf(value), "");
        // ToString falls back to the decimal number, so -1 gives "-1", while NameOf gives an empty
        // text.
        EXPECT_EQ(game::ToString(value), std::to_string(outside));
    }
    // Holds for KIND_OF_SHOP as well, although one of its members has an empty name.
    EXPECT_FALSE(game::TryParse<E>(""));
}

TEST(ConverStringToEnum_Skill, MatchesNamesExactly) {
    // Different case, a trailing space and a digit all count as no match. Unknown text and the
    // text "Null" give the same result, so a caller cannot tell them apart.
    const struct {
        const char* text;
        SKILL expected;
    } cases[] = {
        {"skill_freeze", SKILL::skill_freeze},
        {"skill_guardian", SKILL::skill_guardian},
        {"skill_poison", SKILL::skill_poison},
        {"Skill_Freeze", SKILL::Null},
        {"skill_freeze ", SKILL::Null},
        {"", SKILL::Null},
        {"Null", SKILL::Null},
        {"1", SKILL::Null},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TheEnumManager::ConverStringToEnum_Skill(c.text), c.expected) << c.text;
    }
}

// The key is the tower's name, an underscore and the level's name: tower_archer and level_2 give
// tower_archer_level_2.
TEST(RowKeys, TowerKeyJoinsKindAndLevel) {
    const struct {
        TOWER tower;
        TOWER_LEVEL level;
        const char* key;
    } cases[] = {
        {TOWER::tower_rocket_laucher, TOWER_LEVEL::level_4, "tower_rocket_laucher_level_4"},
        {TOWER::tower_archer, TOWER_LEVEL::level_2, "tower_archer_level_2"},
        {TOWER::soldier, TOWER_LEVEL::level_1, "soldier_level_1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TheEnumManager::TowerRowKey(c.tower, c.level), c.key);
    }
}

TEST(RowKeys, EnemyKeyIsTheLowerCasedName) {
    EXPECT_EQ(TheEnumManager::EnemyRowKey(ENEMY::enemy_mercenary_red_hair),
              "enemy_mercenary_red_hair");
    EXPECT_EQ(TheEnumManager::EnemyRowKey(ENEMY::boss_toc_vang), "boss_toc_vang");
    // The enemy names above are lower case already, so this name shows the conversion: letters
    // change, the underscore stays, and no separator is put between joined words.
    EXPECT_EQ(game::ToLowerKey(TheEnumManager::UPGRADE::TowerArcher_MoreDamage),
              "towerarcher_moredamage");
}

TEST(IsBoss, ExactlyTheKindsFrom33On) {
    // Walks all kinds, so a wrong answer on either side of the border shows up, with the number in
    // the message.
    for (std::int32_t i = 0; i < game::EnumCount<ENEMY>(); ++i) {
        EXPECT_EQ(TheEnumManager::IsBoss(static_cast<ENEMY>(i)), i >= 33) << i;
    }
}

TEST(KindOfShop, UnknownTextFallsBackToTheUnnamedKind) {
    // The second argument is what comes back when the text matches no name.
    EXPECT_EQ(game::ParseOr("ShopCoin", KIND_OF_SHOP::Reserved), KIND_OF_SHOP::ShopCoin);
    EXPECT_EQ(game::ParseOr("shop coin", KIND_OF_SHOP::Reserved), KIND_OF_SHOP::Reserved);
    // Empty text ends here through the fallback, not by matching the empty name of Reserved.
    EXPECT_EQ(game::ParseOr("", KIND_OF_SHOP::Reserved), KIND_OF_SHOP::Reserved);
    EXPECT_EQ(static_cast<std::int32_t>(KIND_OF_SHOP::Reserved), 0);
}

TEST(AsciiToLower, TouchesOnlyAsciiLetters) {
    EXPECT_EQ(game::AsciiToLower("Level_10 IZ"), "level_10 iz");
    // Multi-byte UTF-8 stays as it is, whatever the locale would do with it.
    EXPECT_EQ(game::AsciiToLower("\xC4\xB0stanbul"), "\xC4\xB0stanbul");
}

}  // namespace
