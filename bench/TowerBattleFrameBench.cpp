#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchBattle.h"

#include <limits>

#include "engine/assembly/EngineAssembly.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/battle/Enemy.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/towers/Tower.h"

namespace {

using TOWER = game::TheEnumManager::TOWER;
using TOWER_LEVEL = game::TheEnumManager::TOWER_LEVEL;
using ITEMS_POOLING = game::TheEnumManager::ITEMS_POOLING;

constexpr int kTowers = 30;
constexpr int kWarmUpFrames = 180;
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

// Every enemy on the road too tough to die while measured.
void ToughenTheWalkers() {
    for (game::Enemy* enemy : bench::WalkingEnemies()) {
        enemy->m_enemyData.iHP = std::numeric_limits<std::int32_t>::max() / 2;
    }
}

// Thirty towers of the seven kinds between the road rows, at every level (so the
// archers and rocket launchers at level_3 and level_4 fire their bursts).
void BuildTowers() {
    game::TheLevel& level = *game::TheLevel::Instance();
    level.iOriginalCoin.SetValue(std::numeric_limits<std::int32_t>::max() / 2);
    for (int i = 0; i < kTowers; ++i) {
        const engine::Vector3 at{-7.0f + 2.0f * static_cast<float>(i % 8),
                                 3.0f - 2.0f * static_cast<float>(i / 8), 0.0f};
        engine::GameObject* object =
            engine::Instantiate(game::Tower::TemplatePath(kKinds[i % 7]), at);
        auto* tower = object->GetComponent<game::Tower>();
        while (static_cast<int>(tower->eTowerLevel) < i % 4) {
            tower->UpgradeTower();
        }
    }
}

// One battle frame (headless: no drawing) at peak load: the 96 enemies of a late
// wave walking past 30 towers that fire, with their projectiles in flight.
void BM_BattleFrameWithThirtyTowersFiring(benchmark::State& state) {
    // The towers stand between the road rows and reach two of them.
    const bench::BenchLevelFolder folders("tower-bench",
                                          bench::ZigzagLevel(R"("enemy_bad", "enemy_flying_wood",
                                              "enemy_bandit_with_axe", "enemy_bone")"));
    engine::HeadlessPlatform platform;
    engine::Runtime runtime(engine::AssembleEngine(platform));
    if (!bench::StartLateWave(runtime)) {
        state.SkipWithError("the late wave did not reach 96 walking enemies");
        return;
    }
    ToughenTheWalkers();
    BuildTowers();
    engine::RunFrames(runtime, kWarmUpFrames);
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
