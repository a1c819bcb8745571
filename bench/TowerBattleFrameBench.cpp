#include <benchmark/benchmark.h>

#include "BenchBattle.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/battle/Enemy.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/scenes/GameBoot.h"
#include "game/towers/Tower.h"

namespace {

using TOWER = game::TheEnumManager::TOWER;
using TOWER_LEVEL = game::TheEnumManager::TOWER_LEVEL;
using ITEMS_POOLING = game::TheEnumManager::ITEMS_POOLING;

// Waves from 21 on send 4 road slots of 24 enemies.
constexpr int kLateWave = 21;
constexpr int kLateWaveEnemies = 96;
constexpr int kTowers = 30;
constexpr int kWarmUpFrames = 180;
constexpr int kFramesPerRun = 1000;

// Two long zigzag roads, five rows 2 units apart: the towers stand between the rows
// and reach two of them.
constexpr const char* kTowerBattleLevel = R"({
  "iOriginalHeart": 1000,
  "iMAX_WAVE_CONFIG": 30,
  "LIST_CONFIG_ENEMY_FOR_LEVEL":
    ["enemy_bad", "enemy_flying_wood", "enemy_bandit_with_axe", "enemy_bone"],
  "ROADS": [
    [[-10, 4], [8, 4], [8, 2], [-8, 2], [-8, 0], [8, 0], [8, -2], [-8, -2], [-8, -4], [10, -4]],
    [[10, 4], [-8, 4], [-8, 2], [8, 2], [8, 0], [-8, 0], [-8, -2], [8, -2], [8, -4], [-10, -4]]
  ],
  "MARK_GROUP": [[-8.0, 4.0], [8.0, 4.0]],
  "TowerPos": []
})";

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

// Wave 21 fully spawned and walking, every enemy too tough to die while measured.
bool StartLateWave(engine::Runtime& runtime) {
    game::BootGame();
    engine::RunFrames(runtime, 1);
    runtime.LoadSceneNow("Gameplay");
    engine::RunFrames(runtime, 70);  // the first marks are up
    game::TheLevel& level = *game::TheLevel::Instance();
    level.iCurrentWave = kLateWave - 1;
    level.ConfigWave();
    level.HideAllRoadMark();
    for (int frame = 0; frame < 60 * 60; ++frame) {
        if (bench::WalkingEnemies().size() >= kLateWaveEnemies) {
            for (game::Enemy* enemy : bench::WalkingEnemies()) {
                enemy->m_enemyData.iHP = std::numeric_limits<std::int32_t>::max() / 2;
            }
            return true;
        }
        engine::RunFrames(runtime, 1);
    }
    return false;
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
    const bench::BenchLevelFolder folders("tower-bench", kTowerBattleLevel);
    engine::HeadlessPlatform platform;
    engine::Runtime runtime(platform);
    if (!StartLateWave(runtime)) {
        state.SkipWithError("the late wave did not reach 96 walking enemies");
        return;
    }
    BuildTowers();
    engine::RunFrames(runtime, kWarmUpFrames);
    const auto walkingAtStart = static_cast<double>(bench::WalkingEnemies().size());
    const auto flyingAtStart = static_cast<double>(ProjectilesInFlight());
    for (auto _ : state) {
        runtime.RunFrame();
    }
    state.counters["walking_at_start"] = walkingAtStart;
    state.counters["walking_at_end"] = static_cast<double>(bench::WalkingEnemies().size());
    state.counters["projectiles_at_start"] = flyingAtStart;
    state.counters["projectiles_at_end"] = static_cast<double>(ProjectilesInFlight());
}
BENCHMARK(BM_BattleFrameWithThirtyTowersFiring)
    ->Iterations(kFramesPerRun)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
