#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchBattle.h"

#include <limits>
#include <vector>

#include "engine/assembly/EngineAssembly.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyMove.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/towers/Tower.h"

namespace {

using TOWER = game::TheEnumManager::TOWER;
using TOWER_LEVEL = game::TheEnumManager::TOWER_LEVEL;
using ITEMS_POOLING = game::TheEnumManager::ITEMS_POOLING;

constexpr int kTowers = 30;
// Five seconds of play: the pools are sized from the level, so none grows after it.
constexpr int kWarmUpFrames = 300;
constexpr int kFramesPerRun = 1000;

constexpr TOWER kKinds[] = {TOWER::tower_archer,         TOWER::tower_magic,  TOWER::tower_thunder,
                            TOWER::tower_rocket_laucher, TOWER::tower_gunmen, TOWER::tower_poison,
                            TOWER::tower_cannonner};

int ProjectilesInFlight() {
    int flying = 0;
    for (ITEMS_POOLING eItem : {ITEMS_POOLING::Bullet_TowerArcher, ITEMS_POOLING::Bullet_TowerMagic,
                                ITEMS_POOLING::Bullet_RocketLaucher, ITEMS_POOLING::Bullet_Posion,
                                ITEMS_POOLING::Bullet_TowerStone}) {
        for (const auto& item : game::TheObjPoolingManager::Instance()->GetObj(eItem).Array) {
            flying += item && item->activeInHierarchy() ? 1 : 0;
        }
    }
    return flying;
}

constexpr std::int32_t kToughHp = std::numeric_limits<std::int32_t>::max() / 2;

// Every enemy on the road too tough to die, and slow enough to stay on it, while
// measured: at their own speed the first of them reach the road's end during the run.
// Called again after the warm-up for the walkers that set out during it; an enemy is
// slowed once.
void ToughenTheWalkers() {
    for (game::Enemy* enemy : bench::WalkingEnemies()) {
        if (enemy->m_enemyData.iHP >= kToughHp / 2) {
            continue;
        }
        enemy->m_enemyData.iHP = kToughHp;
        enemy->m_enemyData.fMoveSpeed *= 0.5f;
        if (enemy->m_EnemyMove) {
            enemy->m_EnemyMove->fSpeed = enemy->m_enemyData.fMoveSpeed;
        }
    }
}

// Between the road rows: each reaches two of them.
engine::Vector2 TowerPlace(int i) {
    return {-7.0f + 2.0f * static_cast<float>(i % 8), 3.0f - 2.0f * static_cast<float>(i / 8)};
}

// The level's placements are where the towers stand, so its pools are sized for them.
std::vector<engine::Vector2> TowerPlaces() {
    std::vector<engine::Vector2> places;
    for (int i = 0; i < kTowers; ++i) {
        places.push_back(TowerPlace(i));
    }
    return places;
}

// Thirty towers of the seven kinds on the placements, at every level (so the archers
// and rocket launchers at level_3 and level_4 fire their bursts).
void BuildTowers() {
    game::TheLevel& level = *game::TheLevel::Instance();
    level.iOriginalCoin.SetValue(std::numeric_limits<std::int32_t>::max() / 2);
    for (int i = 0; i < kTowers; ++i) {
        const engine::Vector2 place = TowerPlace(i);
        engine::GameObject* object =
            engine::Instantiate(game::Tower::TemplatePath(kKinds[i % 7]), {place.x, place.y, 0.0f});
        auto* tower = object->GetComponent<game::Tower>();
        while (static_cast<int>(tower->eTowerLevel) < i % 4) {
            tower->UpgradeTower();
        }
    }
}

// One battle frame (headless: no drawing) at peak load: the 96 enemies of a late
// wave walking past 30 towers that fire, with their projectiles in flight.
void BM_BattleFrameWithThirtyTowersFiring(benchmark::State& state) {
    const bench::BenchLevelFolder folders("tower-bench",
                                          bench::ZigzagLevel(R"("enemy_bad", "enemy_flying_wood",
                                              "enemy_bandit_with_axe", "enemy_bone")",
                                                             TowerPlaces()));
    bench::SilentPlatform platform;
    engine::Runtime runtime(engine::AssembleEngine(platform));
    if (!bench::StartLateWave(runtime)) {
        state.SkipWithError("the late wave did not reach 96 walking enemies");
        return;
    }
    ToughenTheWalkers();
    BuildTowers();
    engine::RunFrames(runtime, kWarmUpFrames);
    ToughenTheWalkers();
    const auto walkingAtStart = static_cast<double>(bench::WalkingEnemies().size());
    const auto flyingAtStart = static_cast<double>(ProjectilesInFlight());
    const std::uint64_t allocationsAtStart = bench::AllocationCount();
    const std::uint64_t instantiatedAtStart = runtime.instantiateCount();
    for (auto _ : state) {
        runtime.RunFrame();
    }
    // Objects the pools still had to make after the warm-up.
    state.counters["instantiated"] =
        static_cast<double>(runtime.instantiateCount() - instantiatedAtStart);
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::AllocationCount() - allocationsAtStart) /
        static_cast<double>(state.iterations());
    state.counters["walking_at_start"] = walkingAtStart;
    state.counters["walking_at_end"] = static_cast<double>(bench::WalkingEnemies().size());
    state.counters["projectiles_at_start"] = flyingAtStart;
    state.counters["projectiles_at_end"] = static_cast<double>(ProjectilesInFlight());
}
BENCHMARK(BM_BattleFrameWithThirtyTowersFiring)
    ->Iterations(kFramesPerRun)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
