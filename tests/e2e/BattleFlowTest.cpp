// A battle played as a player plays it: choose a level, wait, tap the wave marks,
// let the enemies walk or shoot them down. The levels are small fixtures
// (fixtures/Levels), so the counts below can be checked by hand.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "game/battle/Enemy.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/battle/TheRoad.h"
#include "game/battle/TheStartingWaveMark.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/TheGameStatusManager.h"
#include "game/hud/UIGameplay.h"
#include "game/ui/TheUIManager.h"
#include "support/Battles.h"
#include "support/Harness.h"

namespace {

using testing_support::BattleCoins;
using testing_support::PlacementBoard;
using testing_support::RunningLevel;

using game::Enemy;
using game::PopupID;
using game::TheLevel;
using game::TheUIManager;
using ENEMY = game::TheEnumManager::ENEMY;
using GAME_STATUS = game::TheGameStatusManager::GAME_STATUS;

// The fixture levels.
// 10 hearts, 100 coins, one wave of enemy_bad on a road across the whole field.
constexpr int kLongRoadOneWave = 1;
// 3 hearts, 60 coins, one wave of enemy_bad on a road of two units.
constexpr int kShortRoadThreeHearts = 2;
// As above with 20 hearts: exactly the enemies of the wave.
constexpr int kShortRoadTwentyHearts = 3;
// 1000 hearts, 100 coins, 12 waves of enemy_bad, enemy_bandit_with_knife and
// enemy_bandit_with_axe on two short roads: road 0 along y = 2.5, road 1 along y = -2.5.
constexpr int kTwoRoadsTwelveWaves = 4;

constexpr std::int32_t kLethalDamage = 1'000'000;
constexpr float kPopupDelay = 2.0f;
constexpr float kWaveTimeout = 120.0f;
// Countdown of a mark with the default fTime of 11: hidden when it would show 0.
constexpr float kCountdownGameSeconds = 10.0f;
constexpr float kOneFrame = 1.0f / 60.0f;

// What one wave looked like from the field.
struct WaveRecord {
    std::int32_t wave = 0;
    std::vector<int> slotRoads;               // road index of each slot, in slot order
    std::int32_t enemies = 0;                 // the most the wave had to deal with at once
    std::set<std::pair<int, ENEMY>> walkers;  // (road, kind) of every enemy seen
    std::int32_t heartsLost = 0;
    std::vector<int> marksAfterTap;  // still shown once the wave was called
};

class BattleFlowTest : public ::testing::Test {
protected:
    // A fresh game (nothing kept from an earlier case: popups, time scale); the
    // player picks the level on the map and the battle scene opens.
    void StartBattle(int levelNumber) {
        harness_.reset();
        harness_ = std::make_unique<testing_support::Harness>();
        harness().Frames(1);  // the data manager reads the tables and the player record
        testing_support::OpenBattle(harness(), levelNumber);
    }

    testing_support::Harness& harness() { return *harness_; }

    static std::vector<int> ShownMarks() {
        std::vector<int> shown;
        const auto& marks = RunningLevel().LIST_STARTING_MARK;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (marks[i] && marks[i]->gameObject().activeInHierarchy()) {
                shown.push_back(static_cast<int>(i));
            }
        }
        return shown;
    }

    static engine::Vector2 MarkPosition(int index) {
        return RunningLevel()
            .LIST_STARTING_MARK.at(static_cast<std::size_t>(index))
            ->transform()
            .position();
    }

    void TapMark(int index) {
        const engine::Vector2 at = MarkPosition(index);
        harness().TapWorld(at.x, at.y);
    }

    static std::vector<engine::Ref<Enemy>> LiveEnemies() {
        return game::TheObjPoolingManager::Instance()->LIST_ENEMY_IN_GAMEPLAY;
    }

    // A tower that never misses: every enemy past its first-second immunity dies.
    static void KillEveryEnemyInReach() {
        for (const engine::Ref<Enemy>& enemy : LiveEnemies()) {
            if (enemy) {
                enemy->ReduceHP(kLethalDamage);
            }
        }
    }

    // The road whose start is nearest: the fixture roads are far apart.
    static int RoadOf(const Enemy& enemy) {
        const auto& roads = RunningLevel().LIST_THE_ROAD;
        int best = -1;
        float bestDistance = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < roads.size(); ++i) {
            const float d = engine::Vector2::Distance(roads[i]->FirstPos(), enemy.CurrentPos());
            if (d < bestDistance) {
                best = static_cast<int>(i);
                bestDistance = d;
            }
        }
        return best;
    }

    static std::vector<int> SlotRoads() {
        const auto& roads = RunningLevel().LIST_THE_ROAD;
        std::vector<int> slots;
        for (const engine::Ref<game::TheRoad>& road : RunningLevel().LIST_ROAD_OF_THIS_WAVE) {
            slots.push_back(
                static_cast<int>(std::find(roads.begin(), roads.end(), road) - roads.begin()));
        }
        return slots;
    }

    // Calls the wave at once on one of its shown marks and lets its enemies walk
    // through, until the level has configured the next wave.
    WaveRecord PlayWaveThrough(std::size_t shownMark = 0) {
        TheLevel& level = RunningLevel();
        WaveRecord record;
        record.wave = level.iCurrentWave;
        record.slotRoads = SlotRoads();
        const std::int32_t hearts = level.iCurrentHeart;
        const std::vector<int> shown = ShownMarks();
        if (shown.empty()) {
            ADD_FAILURE() << "wave " << record.wave << " shows no mark";
            return record;
        }
        TapMark(shown[std::min(shownMark, shown.size() - 1)]);
        record.marksAfterTap = ShownMarks();
        const bool cleared = harness().AdvanceUntil(
            [&] {
                record.enemies = std::max(record.enemies, level.iTotalNumberEnemyOfWave);
                for (const engine::Ref<Enemy>& enemy : LiveEnemies()) {
                    if (enemy) {
                        record.walkers.insert({RoadOf(*enemy), enemy->eEnemyID});
                    }
                }
                return level.iCurrentWave != record.wave;
            },
            kWaveTimeout);
        EXPECT_TRUE(cleared) << "wave " << record.wave << " was never cleared";
        record.heartsLost = hearts - level.iCurrentHeart;
        return record;
    }

    void PlayUntilWave(std::int32_t wave) {
        harness().AdvanceUntil([] { return !ShownMarks().empty(); }, 2.0f);
        while (RunningLevel().iCurrentWave < wave && !HasFailure()) {
            PlayWaveThrough();
        }
    }

    // Seconds of real time until the condition holds (the limit when it never does).
    float SecondsUntil(const std::function<bool()>& condition, float limit) {
        const float start = engine::Time::unscaledTime();
        harness().AdvanceUntil(condition, limit);
        return engine::Time::unscaledTime() - start;
    }

    static bool StatusIs(GAME_STATUS status) {
        return game::TheGameStatusManager::CurrentStatus(status);
    }

    // The end popup follows the end status 2 s later (game time).
    void ExpectPopupTwoSecondsLater(PopupID popup) {
        harness().Advance(kPopupDelay - 0.1f);
        EXPECT_FALSE(TheUIManager::IsShowing(popup)) << "shown before its time";
        harness().Advance(0.2f);
        EXPECT_TRUE(TheUIManager::IsShowing(popup));
    }

    testing_support::FixturesFirst fixtures_{std::filesystem::path(__FILE__).parent_path() /
                                             "fixtures"};
    std::unique_ptr<testing_support::Harness> harness_;
};

TEST_F(BattleFlowTest, TheBattleStartsWithTheLevelsCoinsAndHearts) {
    struct Case {
        int level;
        std::int32_t coins;
        std::int32_t hearts;
    };
    for (const Case& c : {Case{kLongRoadOneWave, 100, 10}, Case{kShortRoadThreeHearts, 60, 3}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        StartBattle(c.level);
        EXPECT_EQ(BattleCoins(), c.coins);
        EXPECT_EQ(RunningLevel().iCurrentHeart, c.hearts);
        EXPECT_TRUE(StatusIs(GAME_STATUS::Playing));
    }
}

TEST_F(BattleFlowTest, TheFirstMarksShowOneSecondAfterTheStartAndWaitForATap) {
    StartBattle(kLongRoadOneWave);
    harness().Advance(0.9f);
    EXPECT_TRUE(ShownMarks().empty());
    harness().Advance(0.15f);
    EXPECT_EQ(ShownMarks(), std::vector<int>{0});
    EXPECT_EQ(RunningLevel().iCurrentWave, 1);

    // The first wave has no countdown: nothing comes until the player taps.
    harness().Advance(30.0f);
    EXPECT_EQ(ShownMarks(), std::vector<int>{0});
    EXPECT_EQ(RunningLevel().iTotalNumberEnemyOfWave, 0);
    EXPECT_TRUE(LiveEnemies().empty());
}

TEST_F(BattleFlowTest, ATapOnTheMarkStartsTheWaveHalfASecondLater) {
    StartBattle(kLongRoadOneWave);
    harness().Advance(1.1f);
    TapMark(0);
    EXPECT_TRUE(ShownMarks().empty());
    EXPECT_EQ(BattleCoins(), 100) << "calling the first wave pays nothing";

    harness().Advance(0.4f);
    EXPECT_FALSE(RunningLevel().bIsStartingWave);
    harness().Advance(0.15f);
    EXPECT_TRUE(RunningLevel().bIsStartingWave);

    // Half a second after the start the wave's 20 enemies are counted and the first walks.
    harness().Advance(0.4f);
    EXPECT_TRUE(LiveEnemies().empty());
    harness().Advance(0.1f);
    EXPECT_EQ(RunningLevel().iTotalNumberEnemyOfWave, 20);
    EXPECT_FALSE(LiveEnemies().empty());
}

TEST_F(BattleFlowTest, OnlyTheLastWaveSettingOutShowsTheBannerForThreeSeconds) {
    struct Case {
        int level;
        bool lastWave;
    };
    for (const Case c : {Case{kLongRoadOneWave, true}, Case{kTwoRoadsTwelveWaves, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const auto bannerShown = [this] { return harness().FindNamed("objLastWave") != nullptr; };
        StartBattle(c.level);
        harness().Advance(1.1f);
        ASSERT_FALSE(ShownMarks().empty());
        TapMark(ShownMarks().front());
        EXPECT_FALSE(bannerShown());

        harness().Advance(0.6f);
        ASSERT_TRUE(RunningLevel().bIsStartingWave);
        EXPECT_EQ(bannerShown(), c.lastWave);
        harness().Advance(game::UIGameplay::kLastWaveBannerSeconds);
        EXPECT_FALSE(bannerShown());
    }
}

TEST_F(BattleFlowTest, EnemiesThatReachTheEndCostHeartsAndTheLastHeartLosesTheBattle) {
    struct Case {
        const char* name;
        int level;
        std::int32_t hearts;
    };
    const Case cases[] = {
        {"3 hearts for 20 enemies", kShortRoadThreeHearts, 3},
        // The last enemy of the last wave takes the last heart: lost, not won.
        {"20 hearts for 20 enemies", kShortRoadTwentyHearts, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBattle(c.level);
        harness().Advance(1.1f);
        TapMark(0);

        ASSERT_TRUE(
            harness().AdvanceUntil([&] { return RunningLevel().iCurrentHeart < c.hearts; }, 30.0f));
        EXPECT_EQ(RunningLevel().iCurrentHeart, c.hearts - 1);
        EXPECT_EQ(BattleCoins(), 60) << "an enemy that walks through pays nothing";
        EXPECT_TRUE(StatusIs(GAME_STATUS::Playing));

        ASSERT_TRUE(harness().AdvanceUntil([] { return !StatusIs(GAME_STATUS::Playing); }, 60.0f));
        EXPECT_TRUE(StatusIs(GAME_STATUS::Gameover));
        EXPECT_EQ(RunningLevel().iCurrentHeart, 0);

        // Nobody walks on once the battle is lost (the wave's later enemies still
        // appear, and stand where they appear).
        std::vector<std::pair<engine::Ref<Enemy>, engine::Vector2>> standing;
        for (const engine::Ref<Enemy>& enemy : LiveEnemies()) {
            standing.emplace_back(enemy, enemy->CurrentPos());
        }
        ExpectPopupTwoSecondsLater(PopupID::Gameover);
        harness().Advance(3.0f);
        EXPECT_TRUE(StatusIs(GAME_STATUS::Gameover)) << "the win check must fail without hearts";
        EXPECT_EQ(RunningLevel().iCurrentHeart, 0);
        for (const auto& [enemy, at] : standing) {
            ASSERT_TRUE(enemy);
            EXPECT_EQ(enemy->CurrentPos(), at);
        }
    }
}

TEST_F(BattleFlowTest, KillingEveryEnemyOfTheLastWaveWinsAFifthOfASecondLater) {
    StartBattle(kLongRoadOneWave);
    harness().Advance(1.1f);
    TapMark(0);
    ASSERT_TRUE(harness().AdvanceUntil(
        [] {
            KillEveryEnemyInReach();
            return RunningLevel().iCurrentWave > RunningLevel().iMAX_WAVE_CONFIG;
        },
        60.0f));
    EXPECT_EQ(RunningLevel().iTotalNumberEnemyOfWave, 0);
    EXPECT_EQ(RunningLevel().iCurrentHeart, 10);

    harness().Advance(0.15f);
    EXPECT_TRUE(StatusIs(GAME_STATUS::Playing));
    harness().Advance(0.1f);
    EXPECT_TRUE(StatusIs(GAME_STATUS::Victory));
    ExpectPopupTwoSecondsLater(PopupID::Victory);
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::Gameover));
}

// Slot i of wave w walks road (i + w) mod 2 and sends kind (w - 1 + i) mod 3.
TEST_F(BattleFlowTest, WaveShapesAndRoadSlotsOnATwoRoadLevel) {
    constexpr ENEMY bad = ENEMY::enemy_bad;
    constexpr ENEMY knife = ENEMY::enemy_bandit_with_knife;
    constexpr ENEMY axe = ENEMY::enemy_bandit_with_axe;
    struct Expected {
        std::vector<int> slotRoads;
        std::int32_t enemies;
        std::set<std::pair<int, ENEMY>> walkers;
    };
    const Expected waves[] = {
        {{1}, 20, {{1, bad}}},
        {{0}, 20, {{0, knife}}},
        {{1}, 20, {{1, axe}}},
        {{0}, 20, {{0, bad}}},
        {{1}, 20, {{1, knife}}},
        {{0, 1}, 40, {{0, axe}, {1, bad}}},
        {{1, 0}, 40, {{1, bad}, {0, knife}}},
        {{0, 1}, 40, {{0, knife}, {1, axe}}},
        {{1, 0}, 40, {{1, axe}, {0, bad}}},
        {{0, 1}, 40, {{0, bad}, {1, knife}}},
        {{1, 0, 1}, 48, {{1, knife}, {0, axe}, {1, bad}}},
        {{0, 1, 0}, 48, {{0, axe}, {1, bad}, {0, knife}}},
    };
    StartBattle(kTwoRoadsTwelveWaves);
    harness().Advance(1.1f);
    for (std::size_t i = 0; i < std::size(waves) && !HasFailure(); ++i) {
        SCOPED_TRACE("wave " + std::to_string(i + 1));
        const WaveRecord played = PlayWaveThrough();
        EXPECT_EQ(played.wave, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(played.slotRoads, waves[i].slotRoads);
        EXPECT_EQ(played.enemies, waves[i].enemies);
        EXPECT_EQ(played.heartsLost, waves[i].enemies);
        EXPECT_EQ(played.walkers, waves[i].walkers);
    }
    EXPECT_EQ(RunningLevel().iCurrentWave, 13);
}

TEST_F(BattleFlowTest, TwoMarksOfOneWaveStartItOnce) {
    StartBattle(kTwoRoadsTwelveWaves);
    PlayUntilWave(6);
    ASSERT_EQ(ShownMarks(), (std::vector<int>{0, 1}));

    const WaveRecord played = PlayWaveThrough(1);
    EXPECT_TRUE(played.marksAfterTap.empty()) << "a tap hides every mark of the wave";
    EXPECT_EQ(played.enemies, 40);
    EXPECT_EQ(played.heartsLost, 40);
}

TEST_F(BattleFlowTest, CallingAWaveEarlyPaysTheBonusFromTheSecondWaveOn) {
    // 100 coins of base price over 3 enemy kinds.
    constexpr std::int32_t bonus = 100 / 3;
    StartBattle(kTwoRoadsTwelveWaves);
    PlayUntilWave(1);
    struct Case {
        std::int32_t wave;
        std::int32_t bonus;
    };
    for (const Case& c : {Case{1, 0}, Case{2, bonus}, Case{3, bonus}}) {
        SCOPED_TRACE("wave " + std::to_string(c.wave));
        ASSERT_EQ(RunningLevel().iCurrentWave, c.wave);
        const std::vector<int> shown = ShownMarks();
        ASSERT_FALSE(shown.empty());
        const std::int32_t coins = BattleCoins();
        TapMark(shown.front());
        EXPECT_EQ(BattleCoins() - coins, c.bonus);
        harness().AdvanceUntil([&] { return RunningLevel().iCurrentWave != c.wave; }, kWaveTimeout);
    }
}

TEST_F(BattleFlowTest, AnEarlyCallFloatsItsBonusOverTheMarkUntilItFades) {
    StartBattle(kTwoRoadsTwelveWaves);
    PlayUntilWave(2);
    const std::vector<int> shown = ShownMarks();
    ASSERT_FALSE(shown.empty());
    const engine::Vector2 mark = MarkPosition(shown.front());
    TapMark(shown.front());
    engine::GameObject* gift = harness().FindNamed("CoinGift");
    ASSERT_NE(gift, nullptr) << "nothing floats over the mark";
    auto* text = gift->GetComponent<engine::TextMesh>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "+" + std::to_string(100 / 3));  // base price over 3 kinds
    EXPECT_GT(text->outline().a, 0.0f) << "gold alone is lost on the light road";
    EXPECT_NEAR(gift->transform().position().x, mark.x, 0.01f);
    const float startY = gift->transform().position().y;
    harness().Advance(0.5f);
    EXPECT_GT(gift->transform().position().y, startY) << "the bonus rises";
    harness().Advance(1.0f);
    EXPECT_EQ(harness().FindNamed("CoinGift"), nullptr) << "and is gone once faded";
}

TEST_F(BattleFlowTest, DoubleSpeedHalvesTheCountdownOfAMarkLeftAlone) {
    struct Case {
        float timeScale;
        float realSeconds;
    };
    for (const Case& c :
         {Case{1.0f, kCountdownGameSeconds}, Case{2.0f, kCountdownGameSeconds / 2}}) {
        SCOPED_TRACE("time scale " + std::to_string(c.timeScale));
        StartBattle(kTwoRoadsTwelveWaves);
        PlayUntilWave(2);
        ASSERT_FALSE(ShownMarks().empty());
        const std::int32_t coins = BattleCoins();
        engine::Time::SetTimeScale(c.timeScale);

        const float shownFor = SecondsUntil([] { return ShownMarks().empty(); }, 30.0f);
        EXPECT_NEAR(shownFor, c.realSeconds, 2 * kOneFrame);
        EXPECT_EQ(BattleCoins(), coins) << "a countdown that runs out pays no bonus";
        // The wave starts half a second of game time after the marks are gone.
        const float startedAfter =
            SecondsUntil([] { return RunningLevel().bIsStartingWave; }, 5.0f);
        EXPECT_NEAR(startedAfter, 0.5f / c.timeScale, 2 * kOneFrame);
        engine::Time::SetTimeScale(1.0f);
    }
}

}  // namespace
