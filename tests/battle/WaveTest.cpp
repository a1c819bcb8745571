/*
 * Checks how large a wave is, which roads and kinds its slots use, and how one wave gives way to
 * the next. WaveShape is tested alone; the other tests bring a LevelTestScene to a wave, read the
 * level's lists and counters, and in most cases tap a mark and advance until the enemies show the
 * outcome. WaveRoster reads whatever wave the level has configured at that moment, so it is taken
 * only after the wave is set up, then compared with a list worked out by hand.
 */
#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/WaveRoster.h"
#include "game/battle/WaveShape.h"
#include "support/LevelTestScene.h"

namespace {

using game::WaveRoster;
using game::WaveShape;
using level_test::ENEMY;
using level_test::FixtureLevel;
using level_test::LevelTestScene;

TEST(WaveShape, GrowsInStepsOfWaves) {
    struct Case {
        // A slot is four groups in each row, and a wave is slots times perSlot: for wave 11, 4 x 4
        // = 16 and 3 x 16 = 48.
        std::int32_t wave, slots, perGroup, perSlot, perWave;
    };
    // The rows stand on both sides of each step (5 and 6, 10 and 11, 20 and 21), so a bound that
    // is off by one shows. Wave 40 checks that the last shape still holds.
    const Case cases[] = {{1, 1, 5, 20, 20},  {5, 1, 5, 20, 20},  {6, 2, 5, 20, 40},
                          {10, 2, 5, 20, 40}, {11, 3, 4, 16, 48}, {20, 3, 4, 16, 48},
                          {21, 4, 6, 24, 96}, {40, 4, 6, 24, 96}};
    for (const Case& c : cases) {
        const WaveShape shape = WaveShape::ForWave(c.wave);
        EXPECT_EQ(shape.iRoadSlots, c.slots) << "wave " << c.wave;
        EXPECT_EQ(shape.iEnemiesPerGroup, c.perGroup) << "wave " << c.wave;
        EXPECT_EQ(shape.EnemiesPerSlot(), c.perSlot) << "wave " << c.wave;
        EXPECT_EQ(shape.EnemiesPerWave(), c.perWave) << "wave " << c.wave;
    }
}

// Two roads far apart: road 0 along y = 3, road 1 along y = -3.
const std::vector<engine::Vector2> kTwoRoads{{-6.0f, 3.0f}, {-6.0f, -3.0f}};
// The order matters, because slots pick a kind by its index here: 0 is enemy_bad, 1 enemy_bone, 2
// enemy_bug.
const std::vector<ENEMY> kThreeKinds{ENEMY::enemy_bad, ENEMY::enemy_bone, ENEMY::enemy_bug};

TEST(Waves, RoadSlotsRotateOverTheRoadsWaveByWave) {
    LevelTestScene scene(FixtureLevel(kTwoRoads, kThreeKinds, 12));
    scene.harness().Advance(1.1f);
    auto& level = LevelTestScene::Level();
    // Slot i of wave w takes road (i + w) mod 2. Wave 11 has three slots: 11 mod 2 = 1, 12 mod 2 =
    // 0, 13 mod 2 = 1.
    const std::vector<std::vector<int>> expected{
        {1},       {0},       {1},    {0},    {1},     // waves 1-5: one slot
        {0, 1},    {1, 0},    {0, 1}, {1, 0}, {0, 1},  // 6-10: both roads
        {1, 0, 1}, {0, 1, 0},                          // 11-12: one road twice
    };
    for (std::int32_t wave = 1; wave <= 12; ++wave) {
        // The level configures wave 1 by itself at one second. Another ConfigWave here would move
        // it to wave 2 and shift the whole table.
        if (wave > 1) {
            level.ConfigWave();
        }
        ASSERT_EQ(level.iCurrentWave, wave);
        std::vector<int> slots;
        for (const auto& road : level.LIST_ROAD_OF_THIS_WAVE) {
            // A road missing from the level's list would give the list's size, 2, which matches no
            // expected slot.
            slots.push_back(static_cast<int>(
                std::find(level.LIST_THE_ROAD.begin(), level.LIST_THE_ROAD.end(), road) -
                level.LIST_THE_ROAD.begin()));
        }
        EXPECT_EQ(slots, expected[static_cast<std::size_t>(wave - 1)]) << "wave " << wave;
        // A mark serving two slots is shown once; both roads' marks from wave 6 on.
        EXPECT_EQ(LevelTestScene::ShownMarks().size(), wave >= 6 ? 2u : 1u) << "wave " << wave;
        // Without this, road 1's mark from wave 1 would still be up in wave 2, and two marks would
        // be counted where one is expected.
        level.HideAllRoadMark();
    }
}

TEST(Waves, EachSlotSendsTheNextKindOfTheList) {
    // Wave 7 has two slots: slot 0 on road 1 with the kind at (7 - 1) mod 3 = 0, slot 1
    // on road 0 with the next one.
    LevelTestScene scene(FixtureLevel(kTwoRoads, kThreeKinds, 12));
    LevelTestScene::SkipToWave(7);
    scene.harness().Advance(1.1f);
    // What the wave's preview lists is read by the rule the spawning follows.
    const WaveRoster roster = WaveRoster::OfTheConfiguredWave(LevelTestScene::Level());
    const std::vector<WaveRoster::Entry> listed{{ENEMY::enemy_bad, 20, false},
                                                {ENEMY::enemy_bone, 20, false}};
    EXPECT_EQ(roster.entries, listed);
    scene.TapMark(LevelTestScene::ShownMarks().at(0));

    // A set, because the same walkers are met again on each poll and only the distinct pairs of
    // road and kind matter.
    std::set<std::pair<int, ENEMY>> seen;
    scene.harness().AdvanceUntil(
        [&] {
            for (const auto& enemy : LevelTestScene::LiveEnemies()) {
                if (enemy) {
                    seen.insert({LevelTestScene::RoadOf(*enemy), enemy->eEnemyID});
                }
            }
            // Two pairs are enough, one from each slot. If only one slot ever sends enemies, the
            // wait runs out and the comparison below fails.
            return LevelTestScene::Level().iTotalNumberEnemyOfWave > 0 && seen.size() >= 2;
        },
        10.0f);
    EXPECT_EQ(LevelTestScene::Level().iTotalNumberEnemyOfWave, roster.Total());
    const std::set<std::pair<int, ENEMY>> expected{{1, ENEMY::enemy_bad}, {0, ENEMY::enemy_bone}};
    EXPECT_EQ(seen, expected);
}

TEST(Waves, TheLastWaveEndsWithABossOnEachSlot) {
    // Roads long enough that nobody walks through while the wave is spawned.
    game::LevelDefinition definition = FixtureLevel(kTwoRoads, kThreeKinds, 11, 80.0f);
    definition.OBJ_BOSS = ENEMY::boss_bear;
    LevelTestScene scene(std::move(definition));
    LevelTestScene::SkipToWave(11);
    scene.harness().Advance(1.1f);
    auto& level = LevelTestScene::Level();
    // Slots from kind (11 - 1) mod 3 on, then the boss of each of the three slots.
    const WaveRoster roster = WaveRoster::OfTheConfiguredWave(level);
    // The kind index wraps: the slots take 1, 2, then 3 mod 3 = 0. The three bosses share one
    // entry, told apart by its last field.
    const std::vector<WaveRoster::Entry> listed{{ENEMY::enemy_bone, 16, false},
                                                {ENEMY::enemy_bug, 16, false},
                                                {ENEMY::enemy_bad, 16, false},
                                                {ENEMY::boss_bear, 3, true}};
    EXPECT_EQ(roster.entries, listed);
    scene.TapMark(LevelTestScene::ShownMarks().at(0));

    // A multiset, since two of the bosses walk road 1 and a plain set would merge them.
    std::multiset<int> bossRoads;
    const bool spawned = scene.harness().AdvanceUntil(
        [&] {
            // Refilled on each poll. Otherwise one living boss, met on three polls, would already
            // count as three.
            bossRoads.clear();
            for (const auto& enemy : LevelTestScene::LiveEnemies()) {
                if (enemy && enemy->eEnemyID == ENEMY::boss_bear) {
                    bossRoads.insert(LevelTestScene::RoadOf(*enemy));
                }
            }
            return bossRoads.size() == 3;
        },
        60.0f);
    ASSERT_TRUE(spawned);
    // The total falls as enemies leave the field, so 51 also shows that nobody has been lost
    // before the bosses arrived.
    EXPECT_EQ(level.iTotalNumberEnemyOfWave, 3 * 16 + 3);
    EXPECT_EQ(roster.Total(), 3 * 16 + 3);
    EXPECT_EQ(bossRoads, (std::multiset<int>{1, 0, 1})) << "slots 0 and 2 use road 1";

    // Clearing the wave, bosses included, moves the level past its last wave.
    const bool cleared = scene.harness().AdvanceUntil(
        [&] {
            // Struck on each poll and not just once, so an enemy that outlives or arrives after
            // one pass is met by a later one.
            LevelTestScene::KillEveryEnemyInReach();
            return level.iCurrentWave == 12;
        },
        10.0f);
    EXPECT_TRUE(cleared);
    EXPECT_EQ(level.iTotalNumberEnemyOfWave, 0);
}

TEST(Waves, ARosterCountsAKindOnTwoSlotsOnceAndIsEmptyWithNoWaveConfigured) {
    // With a single kind both slots of wave 6 pick index 0, so their 2 x 20 enemies have to merge
    // into one entry of 40.
    LevelTestScene scene(FixtureLevel(kTwoRoads, {ENEMY::enemy_bad}, 6));
    auto& level = LevelTestScene::Level();
    EXPECT_TRUE(WaveRoster::OfTheConfiguredWave(level).entries.empty()) << "before wave 1";
    LevelTestScene::SkipToWave(6);
    scene.harness().Advance(1.1f);
    const std::vector<WaveRoster::Entry> listed{{ENEMY::enemy_bad, 40, false}};
    EXPECT_EQ(WaveRoster::OfTheConfiguredWave(level).entries, listed);
    level.ConfigWave();  // past the last wave
    EXPECT_TRUE(WaveRoster::OfTheConfiguredWave(level).entries.empty()) << "after the last";
}

TEST(Waves, TheNextWaveStartsWhenCalledWhileTheLastOneFinishesSpawning) {
    // One-point road: every enemy walks through the moment it arrives, so the wave is
    // cleared while its spawning routine still waits after its last enemy.
    LevelTestScene scene(FixtureLevel({{-6.0f, 0.0f}}, {ENEMY::enemy_bad}, 3, 0.0f));
    scene.harness().Advance(1.1f);
    auto& level = LevelTestScene::Level();
    scene.TapMark(0);
    ASSERT_TRUE(scene.harness().AdvanceUntil([&] { return level.iCurrentWave == 2; }, 60.0f));
    // This overlap is the situation under test. If the first routine had already ended, the second
    // tap would prove nothing.
    ASSERT_TRUE(level.bIsStartingWave) << "the first wave's routine is still running";
    ASSERT_EQ(LevelTestScene::ShownMarks(), std::vector<std::size_t>{0});

    scene.TapMark(0);
    EXPECT_TRUE(scene.harness().AdvanceUntil(
        [&] { return level.iTotalNumberEnemyOfWave == 20 || level.iCurrentWave == 3; }, 3.0f))
        << "the second wave never started";
}

TEST(Waves, AStartAskedBeforeTheFirstWaveDoesNotBlockIt) {
    LevelTestScene scene(FixtureLevel({{-6.0f, 0.0f}}, {ENEMY::enemy_bad}, 3));
    auto& level = LevelTestScene::Level();
    level.StartNewWave();  // runs at 0.5 s, before wave 1 is configured at 1 s
    scene.harness().Advance(1.1f);
    // The early request must bring no enemies, and the mark must still be waiting for its tap.
    EXPECT_EQ(level.iTotalNumberEnemyOfWave, 0);
    ASSERT_EQ(LevelTestScene::ShownMarks(), std::vector<std::size_t>{0}) << "wave 1 waits";
    scene.TapMark(0);
    // Covers the half second before the wave sets out and the half second until its enemies are
    // counted. A total of 20 then shows the earlier request left nothing that holds up the real
    // start.
    scene.harness().Advance(1.1f);
    EXPECT_EQ(level.iTotalNumberEnemyOfWave, 20);
}

}  // namespace
