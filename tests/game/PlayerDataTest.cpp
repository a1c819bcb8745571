/*
 * Checks the player record in memory: its starting values, the unlock flags, skill stocks, star
 * lists, id-and-value flag lists and the score. Where setters map an enum kind to a field, the
 * tests compare the whole record with a fresh one changed by hand, so a stray write to another
 * field also fails. Star results depend on the order of wins, because a Normal win adds the
 * entries that Hard and Nightmate later improve. Table cases run through SetStarTest and
 * FlagListTest, each with a new record.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/config/ThePlayerData.h"

namespace {

using game::ThePlayerData;
using DIFFICUFT = ThePlayerData::DIFFICUFT;
using SKILL = ThePlayerData::SKILL;
using TOWER = ThePlayerData::TOWER;

constexpr DIFFICUFT kDifficulties[] = {DIFFICUFT::Normal, DIFFICUFT::Hard, DIFFICUFT::Nightmate};
// Stands for a difficulty the record does not know: star reads must give -1, totals 0, and SetStar
// must leave the three lists alone.
constexpr auto kUnknownDifficulty = static_cast<DIFFICUFT>(3);

TEST(PlayerDataTest, NewRecordStartsWithTheDefaultEconomy) {
    const ThePlayerData record;
    EXPECT_EQ(record.iPlayerGem, 80);
    EXPECT_EQ(record.iPlayerCoin, 200);
    EXPECT_EQ(record.iGemFormWatchingAds, 30);
    EXPECT_EQ(record.GAME_DIFFICUFT, DIFFICUFT::Normal);
    EXPECT_EQ(record.CURRENT_LEVEL_DIFFICUFT_MODE_NIGHTMATE,
              ThePlayerData::LEVEL_DIFFICIFT::Level_1);
    for (SKILL skill : {SKILL::skill_guardian, SKILL::skill_freeze, SKILL::skill_fire_of_lord,
                        SKILL::skill_mine_on_road, SKILL::skill_poison}) {
        EXPECT_EQ(record.GetNumberOfSkill(skill), 2);
    }
    // EnumCount serves as the exclusive upper bound, so the walk also covers kinds that have no
    // flag; those must read false too.
    for (int32_t kind = 0; kind < game::EnumCount<TOWER>(); ++kind) {
        EXPECT_FALSE(record.CheckUnlockTower(static_cast<TOWER>(kind)));
    }
    EXPECT_EQ(record.GetCurrentLevelOfPlayer(), 0);
    // With no entry for level 0, GetStar gives -1, while the total of an empty list is 0. The -1
    // keeps "no entry" apart from the 0 stored for a level opened but not yet won in a harder
    // mode.
    for (DIFFICUFT difficuft : kDifficulties) {
        EXPECT_EQ(record.GetStar(0, difficuft), -1);
        EXPECT_EQ(record.GetTotalStar(difficuft), 0);
    }
}

// Each kind reads and writes its own flag, and only that one.
TEST(PlayerDataTest, UnlockFlagsBelongToTheirKinds) {
    struct Case {
        TOWER tower;
        // A pointer to member lets the table name the expected field directly, so the check does
        // not go through the getter's own mapping.
        bool ThePlayerData::*flag;
    };
    const Case cases[] = {
        {TOWER::tower_magic, &ThePlayerData::UnlockTower_Mage},
        {TOWER::tower_archer, &ThePlayerData::UnlockTower_Archer},
        {TOWER::tower_cannonner, &ThePlayerData::UnlockTower_Cannonner},
        {TOWER::tower_gunmen, &ThePlayerData::UnlockTower_Gunner},
        {TOWER::tower_poison, &ThePlayerData::UnlockTower_Poison},
        {TOWER::tower_rocket_laucher, &ThePlayerData::UnlockTower_RocketLaucher},
        {TOWER::tower_thunder, &ThePlayerData::UnlockTower_Thunder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::ToString(c.tower));
        // A new record for each kind keeps flags set by earlier rows from hiding a wrong write.
        ThePlayerData record;
        record.SetUnlockTower(c.tower, true);
        EXPECT_TRUE(record.*c.flag);
        EXPECT_TRUE(record.CheckUnlockTower(c.tower));
        ThePlayerData expected;
        expected.*c.flag = true;
        EXPECT_EQ(record, expected);
    }
}

TEST(PlayerDataTest, KindsWithoutAFlagReadFalseAndChangeNothing) {
    // Two soldier kinds and an out-of-range value must all fall through the setter without
    // touching a field, and the getter must answer false rather than fail.
    for (TOWER tower : {TOWER::tower_soldier, TOWER::soldier, static_cast<TOWER>(99)}) {
        ThePlayerData record;
        record.SetUnlockTower(tower, true);
        EXPECT_FALSE(record.CheckUnlockTower(tower));
        EXPECT_EQ(record, ThePlayerData{});
    }
}

TEST(PlayerDataTest, SkillStockMapsEachSkillToItsField) {
    struct Case {
        SKILL skill;
        int32_t ThePlayerData::*stock;
    };
    const Case cases[] = {
        {SKILL::skill_guardian, &ThePlayerData::iSkillGuardian},
        {SKILL::skill_freeze, &ThePlayerData::iSkillFreeze},
        {SKILL::skill_fire_of_lord, &ThePlayerData::iSkillBoomFromSky},
        {SKILL::skill_mine_on_road, &ThePlayerData::iSkillMineOnRoad},
        {SKILL::skill_poison, &ThePlayerData::iSkillPoison},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::ToString(c.skill));
        ThePlayerData record;
        // A negative amount shows that the stock is stored as given, neither clamped to 0 nor
        // rejected.
        record.SetNumberOfSkill(c.skill, -7);  // no bound is applied
        EXPECT_EQ(record.*c.stock, -7);
        EXPECT_EQ(record.GetNumberOfSkill(c.skill), -7);
        ThePlayerData expected;
        expected.*c.stock = -7;
        EXPECT_EQ(record, expected);
    }
    ThePlayerData record;
    // The Null skill has no stock: the write is dropped and the read gives -1. Since stocks are
    // unbounded, -1 alone does not prove that a skill is unknown.
    record.SetNumberOfSkill(SKILL::Null, 9);
    EXPECT_EQ(record, ThePlayerData{});
    EXPECT_EQ(record.GetNumberOfSkill(SKILL::Null), -1);
}

// A sequence of wins and the star lists it leaves.
struct StarCase {
    const char* name;
    struct Win {
        int32_t level;
        int32_t stars;
        DIFFICUFT difficuft;
    };
    // Applied in order to one record; a later win may depend on entries that an earlier one added.
    std::vector<Win> wins;
    std::vector<int32_t> normal, hard, nightmate;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const StarCase& c, std::ostream* os) {
    *os << c.name;
}

class SetStarTest : public ::testing::TestWithParam<StarCase> {};

// All three lists are compared after the last win, so a case also fails when a win changes the
// list of another difficulty.
TEST_P(SetStarTest, LeavesTheExpectedStarLists) {
    ThePlayerData record;
    for (const StarCase::Win& win : GetParam().wins) {
        record.SetStar(win.level, win.stars, win.difficuft);
    }
    EXPECT_EQ(record.LIST_STAR_NORMAL, GetParam().normal);
    EXPECT_EQ(record.LIST_STAR_HARD, GetParam().hard);
    EXPECT_EQ(record.LIST_STAR_NIGHTMATE, GetParam().nightmate);
}

constexpr DIFFICUFT N = DIFFICUFT::Normal;
constexpr DIFFICUFT H = DIFFICUFT::Hard;
constexpr DIFFICUFT M = DIFFICUFT::Nightmate;

// Each row gives a name, the wins, then the expected Normal, Hard and Nightmate lists. A Normal
// index outside the list appends: level 5 after one win lands at index 1, giving {1, 3}, and both
// harder lists grow to {0, 0}. A harder win needs an existing entry and only raises it: Hard {0,
// 0} becomes {0, 2} after 2 stars at level 1, and a later 1 star leaves it. Names become test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    PlayerDataTest, SetStarTest,
    ::testing::Values(
        StarCase{"FirstNormalWinOpensHarderModes", {{0, 2, N}}, {2}, {0}, {0}},
        StarCase{"WorseResultKeepsTheBest", {{0, 2, N}, {0, 1, N}}, {2}, {0}, {0}},
        StarCase{"BetterResultReplaces", {{0, 2, N}, {0, 3, N}}, {3}, {0}, {0}},
        StarCase{"HardBeforeNormalRecordsNothing", {{0, 3, H}}, {}, {}, {}},
        StarCase{"NightmateBeyondNormalRecordsNothing", {{0, 1, N}, {1, 3, M}}, {1}, {0}, {0}},
        StarCase{"NormalIndexBeyondTheEndAppends", {{0, 1, N}, {5, 3, N}}, {1, 3}, {0, 0}, {0, 0}},
        StarCase{"NegativeNormalIndexAppends", {{-1, 2, N}}, {2}, {0}, {0}},
        StarCase{"HarderModesImproveWonLevels",
                 {{0, 3, N}, {1, 2, N}, {1, 2, H}, {1, 1, H}, {0, 3, M}},
                 {3, 2},
                 {0, 2},
                 {3, 0}},
        StarCase{"UnknownDifficultyRecordsNothing", {{0, 3, kUnknownDifficulty}}, {}, {}, {}}),
    [](const ::testing::TestParamInfo<StarCase>& info) { return std::string(info.param.name); });

TEST(PlayerDataTest, HardListIsNotPaddedPastItsLength) {
    // A record whose harder lists are already as long as Normal gets no extra entry.
    ThePlayerData record;
    // Set directly, as SetStar alone would not make Hard longer than Normal. The Normal win then
    // adds a 0 to the empty Nightmate list only.
    record.LIST_STAR_HARD = {1, 2};
    record.SetStar(0, 3, N);
    EXPECT_EQ(record.LIST_STAR_NORMAL, (std::vector<int32_t>{3}));
    EXPECT_EQ(record.LIST_STAR_HARD, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(record.LIST_STAR_NIGHTMATE, (std::vector<int32_t>{0}));
}

TEST(PlayerDataTest, StarQueriesFollowTheLists) {
    ThePlayerData record;
    record.SetStar(0, 2, N);
    record.SetStar(1, 3, N);
    record.SetStar(0, 3, H);
    // The current level equals the number of Normal entries, here 2, which is also the index of
    // the next level to win.
    EXPECT_EQ(record.GetCurrentLevelOfPlayer(), 2);
    EXPECT_EQ(record.GetTotalStar(N), 5);
    EXPECT_EQ(record.GetTotalStar(H), 3);
    EXPECT_EQ(record.GetTotalStar(M), 0);
    EXPECT_EQ(record.GetTotalStar(kUnknownDifficulty), 0);
    EXPECT_EQ(record.GetStar(1, N), 3);
    // Level 1 was won on Normal only, so Hard holds the padded 0 there; index 2 lies past the end
    // and gives -1.
    EXPECT_EQ(record.GetStar(1, H), 0);
    EXPECT_EQ(record.GetStar(2, N), -1);
    EXPECT_EQ(record.GetStar(-1, N), -1);
    EXPECT_EQ(record.GetStar(0, kUnknownDifficulty), -1);
}

// The upgrade and achievement flags share one behaviour over two pairs of lists.
struct FlagLists {
    const char* name;
    // Member pointers let one test body drive either pair of lists; ids and values must come from
    // the same pair as the setter and getter.
    void (ThePlayerData::*set)(const std::string&, bool);
    bool (ThePlayerData::*get)(const std::string&) const;
    std::vector<std::string> ThePlayerData::*ids;
    std::vector<bool> ThePlayerData::*values;
};

void PrintTo(const FlagLists& lists, std::ostream* os) {
    *os << lists.name;
}

class FlagListTest : public ::testing::TestWithParam<FlagLists> {};

TEST_P(FlagListTest, NewIdAppendsKnownIdReplaces) {
    const FlagLists& lists = GetParam();
    ThePlayerData record;
    EXPECT_FALSE((record.*lists.get)("TowerMagic_MoreDamage"));
    (record.*lists.set)("TowerMagic_MoreDamage", true);
    (record.*lists.set)("TowerMagic_MoreRange", false);
    (record.*lists.set)("TowerMagic_MoreDamage", false);
    (record.*lists.set)("TowerMagic_MoreRange", true);
    // Setting a known id overwrites the value at its index and adds no second id, so both lists
    // keep length 2 and the order of first use.
    EXPECT_EQ(record.*lists.ids,
              (std::vector<std::string>{"TowerMagic_MoreDamage", "TowerMagic_MoreRange"}));
    EXPECT_EQ(record.*lists.values, (std::vector<bool>{false, true}));
    EXPECT_TRUE((record.*lists.get)("TowerMagic_MoreRange"));
    EXPECT_FALSE((record.*lists.get)("TowerMagic_MoreDamage"));
    // Ids compare exactly.
    EXPECT_FALSE((record.*lists.get)("towermagic_morerange"));
}

// Ids and values are matched by index, so a record may hold lists that disagree in length. An id
// without a value reads false, as "b" does at index 1, and a surplus value belongs to no id.
TEST_P(FlagListTest, ListsOfUnequalLengthNeitherCrashNorMisread) {
    const FlagLists& lists = GetParam();
    ThePlayerData record;
    record.*lists.ids = {"a", "b"};
    record.*lists.values = {true};
    EXPECT_TRUE((record.*lists.get)("a"));
    EXPECT_FALSE((record.*lists.get)("b"));
    record.*lists.ids = {"a"};
    record.*lists.values = {true, true};
    EXPECT_FALSE((record.*lists.get)("z"));
}

INSTANTIATE_TEST_SUITE_P(
    PlayerDataTest, FlagListTest,
    ::testing::Values(FlagLists{"UpgradeSystem", &ThePlayerData::SetActiveOfUpgradeSystem,
                                &ThePlayerData::GetActiveOfUpgradeSystem,
                                &ThePlayerData::LIST_ID_OF_UPGRADE_SYSTEM,
                                &ThePlayerData::LIST_VALUE_OF_UPGRADE_SYSTEM},
                      FlagLists{"Archivement", &ThePlayerData::SetActiveOfArchivement,
                                &ThePlayerData::GetActiveOfArchivement,
                                &ThePlayerData::LIST_ID_OF_ARCHIVEMENT,
                                &ThePlayerData::LIST_VALUE_OF_ARCHIVEMENT}),
    [](const ::testing::TestParamInfo<FlagLists>& info) { return std::string(info.param.name); });

// Amounts add up, 1500 + 3000 = 4500; a setter that replaced the score would leave 3000.
TEST(PlayerDataTest, ScoreAccumulates) {
    ThePlayerData record;
    record.AddPlayerScore(3 * 1 * 500);
    record.AddPlayerScore(2 * 3 * 500);
    EXPECT_EQ(record.iPlayerScore, 4500);
}

}  // namespace
