/*
 * Checks how battle results become statistics, a difficulty step, a score and a saved player file.
 * Tests fill the live record directly or raise win and defeat events, then compare the record, the
 * analytics manager's copies and the file read back from disk. The helpers Of and SetResults give
 * the three difficulties one shape, so a table of cases can cover them with the same code. The
 * fixture runs one frame first, since the record is loaded in it; the start-up test skips the
 * fixture in order to place its own file before that frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/config/PlayerDataFile.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/services/TheDataAnalyticsManager.h"
#include "game/services/TheFirebaseManager.h"
#include "game/services/TheGooglePlayServicesManager.h"
#include "support/Harness.h"

namespace {

using game::TheDataAnalyticsManager;
using game::TheDataManager;
using game::TheEventManager;
using game::TheGooglePlayServicesManager;
using game::ThePlayerData;
using DIFFICUFT = game::TheEnumManager::DIFFICUFT;
using LEVEL_DIFFICIFT = game::TheEnumManager::LEVEL_DIFFICIFT;

// One difficulty's statistics in a player record.
struct Statistics {
    // These are references into a ThePlayerData, so writing through them changes the record, even
    // when the Statistics object itself is const. They must not outlive that record.
    LEVEL_DIFFICIFT& step;
    std::int32_t& played;
    std::int32_t& oneStar;
    std::int32_t& twoStars;
    std::int32_t& threeStars;
    std::int32_t& defeats;
};

// Nightmate leaves the switch and shares the final return, so the function returns a value on
// every path. The initialisers follow the order of the struct's members; swapping two counters
// would still compile, because they have the same type.
Statistics Of(ThePlayerData& r, DIFFICUFT difficulty) {
    switch (difficulty) {
        case DIFFICUFT::Normal:
            return {r.CURRENT_LEVEL_DIFFICUFT_MODE_NORMAL, r.iNumberOfTimePlayed_ModeNormal,
                    r.iNumberOfWinning_1star_ModeNormal,   r.iNumberOfWinning_2star_ModeNormal,
                    r.iNumberOfWinning_3star_ModeNormal,   r.iNumberOfDefeat_ModeNormal};
        case DIFFICUFT::Hard:
            return {r.CURRENT_LEVEL_DIFFICUFT_MODE_HARD, r.iNumberOfTimePlayed_ModeHard,
                    r.iNumberOfWinning_1star_ModeHard,   r.iNumberOfWinning_2star_ModeHard,
                    r.iNumberOfWinning_3star_ModeHard,   r.iNumberOfDefeat_ModeHard};
        case DIFFICUFT::Nightmate:
            break;
    }
    return {r.CURRENT_LEVEL_DIFFICUFT_MODE_NIGHTMATE, r.iNumberOfTimePlayed_ModeNightmate,
            r.iNumberOfWinning_1star_ModeNightmate,   r.iNumberOfWinning_2star_ModeNightmate,
            r.iNumberOfWinning_3star_ModeNightmate,   r.iNumberOfDefeat_ModeNightmate};
}

// Wins spread over the three star buckets, so the rate must add them up.
void SetResults(ThePlayerData& record, DIFFICUFT difficulty, int played, int wins) {
    const Statistics stats = Of(record, difficulty);
    stats.played = played;
    // The remainder goes to the lower buckets first: 4 wins become 2, 1 and 1, and 5 wins become
    // 2, 2 and 1, so the sum is again the number of wins.
    stats.oneStar = wins / 3 + (wins % 3 > 0 ? 1 : 0);
    stats.twoStars = wins / 3 + (wins % 3 > 1 ? 1 : 0);
    stats.threeStars = wins / 3;
    // Expects wins to be no more than played; otherwise the defeats would be negative.
    stats.defeats = played - wins;
}

// Index 0 is Level_1 and index 9 is Level_10, the two ends the tests use.
LEVEL_DIFFICIFT Step(int index) {
    return static_cast<LEVEL_DIFFICIFT>(index);
}

// A booted game whose data manager has loaded a fresh record (first frame run).
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { harness_.Frames(1); }

    static ThePlayerData& Record() { return TheDataManager::THE_PLAYER_DATA(); }
    static TheDataAnalyticsManager& Analytics() { return *TheDataAnalyticsManager::Instance(); }
    // The file once the frame has reached its save point (Frames waits for the writer).
    ThePlayerData Saved() {
        harness_.Frames(1);
        return game::PlayerDataFile::Load(harness_.dataFolder() / "PlayerData.xml").record;
    }

    testing_support::Harness harness_;
};

TEST_F(AnalyticsTest, AutoBalanceMovesOneStepByTheDifficultysThresholds) {
    // The thresholds themselves do not move the step. For Normal, 1 win of 4 is exactly 0.25 and
    // stays at 3, while 1 of 5 is 0.2 and drops to 2. Rows starting at 9 or 0 check that the step
    // stops at the ends, and rows with no battles check that it is left alone.
    const struct {
        DIFFICUFT difficulty;
        int played;
        int wins;
        int step;  // index of LEVEL_DIFFICIFT before
        int expected;
    } cases[] = {
        // Normal: up above 0.5, down below 0.25.
        {DIFFICUFT::Normal, 4, 3, 0, 1},
        {DIFFICUFT::Normal, 2, 1, 3, 3},
        {DIFFICUFT::Normal, 4, 1, 3, 3},
        {DIFFICUFT::Normal, 5, 1, 3, 2},
        {DIFFICUFT::Normal, 4, 4, 9, 9},
        {DIFFICUFT::Normal, 4, 0, 0, 0},
        {DIFFICUFT::Normal, 0, 0, 4, 4},
        // Hard: up above 0.4, down below 0.2.
        {DIFFICUFT::Hard, 2, 1, 2, 3},
        {DIFFICUFT::Hard, 5, 2, 2, 2},
        {DIFFICUFT::Hard, 5, 1, 2, 2},
        {DIFFICUFT::Hard, 6, 1, 2, 1},
        {DIFFICUFT::Hard, 3, 3, 9, 9},
        {DIFFICUFT::Hard, 3, 0, 0, 0},
        // Nightmate: up above 0.3, down below 0.2.
        {DIFFICUFT::Nightmate, 3, 1, 5, 6},
        {DIFFICUFT::Nightmate, 10, 3, 5, 5},
        {DIFFICUFT::Nightmate, 5, 1, 5, 5},
        {DIFFICUFT::Nightmate, 6, 1, 5, 4},
        {DIFFICUFT::Nightmate, 0, 0, 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(game::ToString(c.difficulty) + " " + std::to_string(c.wins) + " of " +
                     std::to_string(c.played) + " from step " + std::to_string(c.step));
        // Assigns into the live record, so results from the previous case cannot shift another
        // difficulty's step.
        Record() = ThePlayerData{};
        SetResults(Record(), c.difficulty, c.played, c.wins);
        Of(Record(), c.difficulty).step = Step(c.step);
        // Copied after the set-up and changed in one field, so comparing whole records also
        // catches a change anywhere else.
        ThePlayerData expected = Record();
        Of(expected, c.difficulty).step = Step(c.expected);

        Analytics().Calculation();

        // The other difficulties have no battles, so they stay at Level_1.
        EXPECT_EQ(Record(), expected);
        EXPECT_EQ(Saved(), expected);
    }
}

TEST_F(AnalyticsTest, TheRateAndTheCopiesFollowTheRecord) {
    SetResults(Record(), DIFFICUFT::Normal, 4, 3);
    SetResults(Record(), DIFFICUFT::Hard, 5, 1);
    Analytics().Calculation();

    EXPECT_EQ(Analytics().iNumberOfWin_ModeNormal, 3);
    // 3 wins of 4 give 0.75, which is above 0.5, so Normal moves to Level_2 below. Hard has 1 of
    // 5, exactly 0.2, and stays at Level_1.
    EXPECT_FLOAT_EQ(Analytics().fRatioOfVictory_ModeNormal, 0.75f);
    EXPECT_EQ(Analytics().iNumberOfWin_ModeHard, 1);
    EXPECT_FLOAT_EQ(Analytics().fRatioOfVictory_ModeHard, 0.2f);
    EXPECT_EQ(Analytics().iNumberOfTimePlayed_ModeNightmate, 0);
    EXPECT_EQ(Analytics().CURRENT_LEVEL_DIFFICUFT_MODE_NORMAL, LEVEL_DIFFICIFT::Level_2);
    EXPECT_EQ(Analytics().CURRENT_LEVEL_DIFFICUFT_MODE_HARD, LEVEL_DIFFICIFT::Level_1);
}

TEST_F(AnalyticsTest, EveryCalculationMovesOneStepUntilTheBound) {
    SetResults(Record(), DIFFICUFT::Normal, 4, 3);
    SetResults(Record(), DIFFICUFT::Hard, 5, 0);
    Record().CURRENT_LEVEL_DIFFICUFT_MODE_HARD = LEVEL_DIFFICIFT::Level_10;
    // Twelve rounds go past both ends on purpose. Normal climbs from index 0 and Hard falls from
    // 9: after round 3 they are at 3 and 6, after round 9 at 9 and 0, and the last three rounds
    // must change nothing.
    for (int calculation = 1; calculation <= 12; ++calculation) {
        Analytics().Calculation();
        EXPECT_EQ(Record().CURRENT_LEVEL_DIFFICUFT_MODE_NORMAL, Step(std::min(calculation, 9)));
        EXPECT_EQ(Record().CURRENT_LEVEL_DIFFICUFT_MODE_HARD, Step(std::max(9 - calculation, 0)));
    }
}

TEST_F(AnalyticsTest, BattleResultsAreCountedForTheDifficultyPlayed) {
    // A win with 0 or 4 stars still counts as a battle played but lands in no star bucket.
    const struct {
        DIFFICUFT difficulty;
        bool won;
        int stars;
        int oneStar, twoStars, threeStars, defeats;
    } cases[] = {
        {DIFFICUFT::Normal, true, 2, 0, 1, 0, 0},    {DIFFICUFT::Hard, true, 3, 0, 0, 1, 0},
        {DIFFICUFT::Nightmate, true, 1, 1, 0, 0, 0}, {DIFFICUFT::Normal, true, 0, 0, 0, 0, 0},
        {DIFFICUFT::Hard, true, 4, 0, 0, 0, 0},      {DIFFICUFT::Nightmate, false, 0, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(game::ToString(c.difficulty) + (c.won ? " won with " : " lost with ") +
                     std::to_string(c.stars));
        // A fresh record for each case is what allows the exact count of 1 below.
        Record() = ThePlayerData{};
        Record().GAME_DIFFICUFT = c.difficulty;
        if (c.won) {
            TheEventManager::EventGameWinning(c.stars);
        } else {
            TheEventManager::EventGameDefeat(c.stars);
        }
        ThePlayerData& after = Record();
        const Statistics stats = Of(after, c.difficulty);
        EXPECT_EQ(stats.played, 1);
        EXPECT_EQ(stats.oneStar, c.oneStar);
        EXPECT_EQ(stats.twoStars, c.twoStars);
        EXPECT_EQ(stats.threeStars, c.threeStars);
        EXPECT_EQ(stats.defeats, c.defeats);
        // Recalculated at once: a first win is a rate of 1, a first defeat a rate of 0.
        const bool counted = c.oneStar + c.twoStars + c.threeStars > 0;
        // A win outside the 1 to 3 star range adds nothing to the buckets, so its rate is 0. The
        // step is already at the lowest level and cannot fall, which gives the same result as a
        // defeat.
        EXPECT_EQ(stats.step, counted ? LEVEL_DIFFICIFT::Level_2 : LEVEL_DIFFICIFT::Level_1);
        for (const DIFFICUFT other : {DIFFICUFT::Normal, DIFFICUFT::Hard, DIFFICUFT::Nightmate}) {
            if (other != c.difficulty) {
                EXPECT_EQ(Of(after, other).played, 0) << game::ToString(other);
            }
        }
        EXPECT_EQ(Saved(), after);
    }
}

TEST_F(AnalyticsTest, EachWinAddsStarsTimesTheDifficultyTimes500ToTheScore) {
    // Normal counts as 1, Hard as 2 and Nightmate as 3: two stars on Hard give 2 * 2 * 500 = 2000,
    // and three on Nightmate give 3 * 3 * 500 = 4500.
    const struct {
        DIFFICUFT difficulty;
        int stars;
        int added;
    } cases[] = {
        {DIFFICUFT::Normal, 1, 500},     {DIFFICUFT::Normal, 3, 1500},
        {DIFFICUFT::Hard, 2, 2000},      {DIFFICUFT::Hard, 3, 3000},
        {DIFFICUFT::Nightmate, 1, 1500}, {DIFFICUFT::Nightmate, 3, 4500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(game::ToString(c.difficulty) + " " + std::to_string(c.stars));
        Record().GAME_DIFFICUFT = c.difficulty;
        // The record is not reset between cases, so the gain is measured against the score so far.
        const int before = Record().iPlayerScore;
        TheEventManager::EventGameWinning(c.stars);
        EXPECT_EQ(Record().iPlayerScore, before + c.added);
        EXPECT_EQ(Saved().iPlayerScore, before + c.added);
    }
    const int before = Record().iPlayerScore;
    // Neither a defeat nor a start may change the score.
    TheEventManager::EventGameDefeat(0);
    TheEventManager::EventGameStart(0);
    EXPECT_EQ(Record().iPlayerScore, before);
}

TEST(AnalyticsStartUp, TheCalculationRunsTwoSecondsInAndIsSaved) {
    testing_support::Harness harness;
    const ThePlayerData& record = TheDataManager::THE_PLAYER_DATA();
    ThePlayerData saved;
    SetResults(saved, DIFFICUFT::Normal, 4, 3);
    SetResults(saved, DIFFICUFT::Hard, 4, 0);
    saved.CURRENT_LEVEL_DIFFICUFT_MODE_HARD = LEVEL_DIFFICIFT::Level_5;
    const auto file = harness.dataFolder() / "PlayerData.xml";
    // The file must be in place before the first frame, because that is when the record is loaded.
    // ASSERT stops here if writing fails, as the later checks would then be about a default
    // record.
    ASSERT_TRUE(game::PlayerDataFile::Save(saved, file));

    // The two advances add up to 1.9 and then 2.1 seconds, one on either side of the two-second
    // mark.
    harness.Advance(1.9f);
    EXPECT_EQ(record.CURRENT_LEVEL_DIFFICUFT_MODE_NORMAL, LEVEL_DIFFICIFT::Level_1);
    harness.Advance(0.2f);
    EXPECT_EQ(record.CURRENT_LEVEL_DIFFICUFT_MODE_NORMAL, LEVEL_DIFFICIFT::Level_2);
    // Hard lost all 4 battles, so it goes down one step from Level_5, while Normal with 3 of 4
    // goes up.
    EXPECT_EQ(record.CURRENT_LEVEL_DIFFICUFT_MODE_HARD, LEVEL_DIFFICIFT::Level_4);
    const ThePlayerData reread = game::PlayerDataFile::Load(file).record;
    EXPECT_EQ(reread.CURRENT_LEVEL_DIFFICUFT_MODE_NORMAL, LEVEL_DIFFICIFT::Level_2);
    EXPECT_EQ(reread.CURRENT_LEVEL_DIFFICUFT_MODE_HARD, LEVEL_DIFFICIFT::Level_4);
    // Only once: the step moves again only after the next battle.
    harness.Advance(5.0f);
    EXPECT_EQ(record.CURRENT_LEVEL_DIFFICUFT_MODE_NORMAL, LEVEL_DIFFICIFT::Level_2);
}

TEST_F(AnalyticsTest, DuplicateManagersDestroyThemselvesAndNothingIsCountedTwice) {
    // A Ref turns false once its object is destroyed, so the test can ask about the duplicates
    // after the frame without touching a dangling pointer.
    engine::Ref<engine::GameObject> duplicates[] = {
        &engine::GameObject::Create("TheDataAnalyticsManager")
             .AddComponent<TheDataAnalyticsManager>()
             .gameObject(),
        &engine::GameObject::Create("TheGooglePlayServicesManager")
             .AddComponent<TheGooglePlayServicesManager>()
             .gameObject(),
        &engine::GameObject::Create("TheFirebaseManager")
             .AddComponent<game::TheFirebaseManager>()
             .gameObject(),
    };
    // Before the duplicates are gone, at the end of this frame.
    TheEventManager::EventGameWinning(3);
    harness_.Frames(1);
    for (const auto& duplicate : duplicates) {
        EXPECT_FALSE(duplicate);
    }
    TheEventManager::EventGameWinning(3);

    // One win was raised while the duplicates still existed and one after they were gone. Exactly
    // 2 shows that neither was counted twice, and the score agrees: two wins of 3 * 1 * 500 make
    // 3000.
    EXPECT_EQ(Record().iNumberOfTimePlayed_ModeNormal, 2);
    EXPECT_EQ(Record().iNumberOfWinning_3star_ModeNormal, 2);
    EXPECT_EQ(Record().iPlayerScore, 3000);
    ASSERT_NE(TheDataAnalyticsManager::Instance(), nullptr);
    EXPECT_EQ(TheDataAnalyticsManager::Instance()->iNumberOfTimePlayed_ModeNormal, 2);
}

TEST_F(AnalyticsTest, AnInactiveManagerCountsNothing) {
    engine::GameObject& object = Analytics().gameObject();
    // The object is switched off rather than destroyed, so the same manager can be switched on
    // again below.
    object.SetActive(false);
    TheEventManager::EventGameDefeat(0);
    EXPECT_EQ(Record().iNumberOfTimePlayed_ModeNormal, 0);
    object.SetActive(true);
    TheEventManager::EventGameDefeat(0);
    // The count is 1 and not 2: the defeat raised while the manager was inactive is not made up
    // for later.
    EXPECT_EQ(Record().iNumberOfTimePlayed_ModeNormal, 1);
    EXPECT_EQ(Record().iNumberOfDefeat_ModeNormal, 1);
}

TEST(TheGooglePlayServicesManager, WithoutAProviderNoOneIsSignedIn) {
    testing_support::Harness harness(false);
    TheGooglePlayServicesManager& services = TheGooglePlayServicesManager::Instance();
    // Compares addresses, so a second call that created another manager would fail.
    EXPECT_EQ(&TheGooglePlayServicesManager::Instance(), &services);
    EXPECT_EQ(services.gameObject().name(), "TheGooglePlayServicesManager");
    services.SignIn();
    EXPECT_FALSE(services.bSignedIn);
    EXPECT_EQ(services.GetPlayerName(), "");
    EXPECT_EQ(services.GetPlayerId(), "");
    // A missing icon is an empty optional, whereas a missing name or id is an empty string.
    EXPECT_EQ(services.GetPlayerIcon(), std::nullopt);
}

}  // namespace
