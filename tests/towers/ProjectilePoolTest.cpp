// Pooling keeps a running battle free of object creation: once every pool has
// grown to what the battle needs, a minute of every kind of tower firing copies no
// template at all.
#include <gtest/gtest.h>

#include <cstdint>

#include "ProjectileBattle.h"
#include "TowerBattle.h"
#include "engine/core/Runtime.h"

namespace {

using test_fixtures::RocketHitLog;
using test_fixtures::TowerBattle;
using ENEMY = TowerBattle::ENEMY;
using TOWER = TowerBattle::TOWER;
using TOWER_LEVEL = TowerBattle::TOWER_LEVEL;
using ITEMS_POOLING = TowerBattle::ITEMS_POOLING;

// Waves of the same shape, one every kCycle seconds: five walkers and five flyers,
// one every half second, that the towers finish (or that leave the road) well
// before the next wave, so that each wave asks the pools for about as much as the
// one before.
class Waves {
public:
    static constexpr int kCycleFrames = 20 * 60;
    static constexpr int kSpawnEvery = 30;
    static constexpr int kPerWave = 10;
    static constexpr std::int32_t kHP = 150;

    explicit Waves(TowerBattle& battle) : battle_(battle) {}

    void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            const int inCycle = frame_++ % kCycleFrames;
            if (inCycle % kSpawnEvery == 0 && inCycle / kSpawnEvery < kPerWave) {
                const bool walker = (inCycle / kSpawnEvery) % 2 == 0;
                battle_.Spawn(walker ? ENEMY::enemy_fat_man : ENEMY::enemy_flying_wood)
                    .m_enemyData.iHP = kHP;
            }
            battle_.harness.Frames(1);
        }
    }

private:
    TowerBattle& battle_;
    int frame_ = 0;
};

TEST(ProjectilePoolTest, AMinuteOfFiringWithWarmPoolsCreatesNoObject) {
    TowerBattle battle;
    RocketHitLog areaHits;
    battle.level->iCurrentHeart = 1000000;  // the waves never end the battle
    battle.Pools().objSkill_PondOfPoison = game::SkillZoneTemplates::kPondOfPoison;
    struct Placement {
        TOWER kind;
        TOWER_LEVEL level;
        engine::Vector2 at;
    };
    for (const Placement& p :
         {Placement{TOWER::tower_archer, TOWER_LEVEL::level_3, {-6.0f, 1.2f}},
          Placement{TOWER::tower_rocket_laucher, TOWER_LEVEL::level_3, {-4.0f, -1.2f}},
          Placement{TOWER::tower_magic, TOWER_LEVEL::level_2, {-2.0f, 1.2f}},
          Placement{TOWER::tower_poison, TOWER_LEVEL::level_2, {0.0f, -1.2f}},
          Placement{TOWER::tower_cannonner, TOWER_LEVEL::level_2, {2.0f, 1.2f}},
          Placement{TOWER::tower_thunder, TOWER_LEVEL::level_4, {4.0f, -1.2f}},
          Placement{TOWER::tower_gunmen, TOWER_LEVEL::level_1, {6.0f, 1.2f}}}) {
        battle.UpgradeTo(battle.Build(p.kind, p.at), p.level);
    }

    Waves waves(battle);
    waves.Run(60.0f);  // the pools grow to what these waves need
    const std::uint64_t copiesBefore = battle.harness.runtime().instantiateCount();
    const int killedBefore = battle.events.destroyed;
    const std::size_t areaHitsBefore = areaHits.hits.size();

    waves.Run(60.0f);
    EXPECT_EQ(battle.harness.runtime().instantiateCount(), copiesBefore);
    // The minute was one of heavy firing: enemies fell, and rockets, cannon balls
    // and lightning hit areas.
    EXPECT_GT(battle.events.destroyed - killedBefore, 2 * Waves::kPerWave);
    EXPECT_GT(areaHits.hits.size() - areaHitsBefore, 20u);
    EXPECT_GT(battle.Played(game::SoundInGame::explosion_poison), 0);
    EXPECT_GT(
        battle.Played(game::SoundInGame::stone_crack) + battle.Played(game::SoundInGame::explosion),
        0);
}

}  // namespace
