#include <benchmark/benchmark.h>

#include "BenchBattle.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/battle/Enemy.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/scenes/GameBoot.h"

namespace {


// Waves from 21 on send 4 road slots of 24 enemies.
constexpr int kLateWave = 21;
constexpr int kLateWaveEnemies = 96;
constexpr int kFramesPerRun = 1000;

// Two long zigzag roads (about 90 units each): at their walking speed the first
// enemies are still on the road when the last of the wave has been spawned and for
// the frames measured after that.
constexpr const char* kLateWaveLevel = R"({
  "iOriginalHeart": 1000,
  "iMAX_WAVE_CONFIG": 30,
  "LIST_CONFIG_ENEMY_FOR_LEVEL":
    ["enemy_bad", "enemy_bandit_with_knife", "enemy_bandit_with_axe", "enemy_bone"],
  "ROADS": [
    [[-10, 4], [8, 4], [8, 2], [-8, 2], [-8, 0], [8, 0], [8, -2], [-8, -2], [-8, -4], [10, -4]],
    [[10, 4], [-8, 4], [-8, 2], [8, 2], [8, 0], [-8, 0], [-8, -2], [8, -2], [8, -4], [-10, -4]]
  ],
  "MARK_GROUP": [[-8.0, 4.0], [8.0, 4.0]],
  "TowerPos": []
})";

// The battle scene with wave 21 fully spawned and walking.
void StartLateWave(engine::Runtime& runtime) {
    game::BootGame();
    engine::RunFrames(runtime, 1);
    runtime.LoadSceneNow("Gameplay");
    engine::RunFrames(runtime, 70);  // the first marks are up
    game::TheLevel& level = *game::TheLevel::Instance();
    // Skip the first twenty waves: configure wave 21 and call it from its marks.
    level.iCurrentWave = kLateWave - 1;
    level.ConfigWave();
    level.HideAllRoadMark();
    for (int frame = 0;
         frame < 60 * 60 && static_cast<int>(bench::WalkingEnemies().size()) < kLateWaveEnemies;
         ++frame) {
        engine::RunFrames(runtime, 1);
    }
}

// One battle frame (headless: no drawing) while the 96 enemies of a late wave walk.
void BM_BattleFrameWithAFullLateWave(benchmark::State& state) {
    const bench::BenchLevelFolder folders("battle-bench", kLateWaveLevel);
    engine::HeadlessPlatform platform;
    engine::Runtime runtime(platform);
    StartLateWave(runtime);
    const auto walkingAtStart = static_cast<double>(bench::WalkingEnemies().size());
    if (walkingAtStart < kLateWaveEnemies) {
        state.SkipWithError("the late wave did not reach 96 walking enemies");
        return;
    }
    for (auto _ : state) {
        runtime.RunFrame();
    }
    state.counters["walking_at_start"] = walkingAtStart;
    state.counters["walking_at_end"] = static_cast<double>(bench::WalkingEnemies().size());
}
BENCHMARK(BM_BattleFrameWithAFullLateWave)
    ->Iterations(kFramesPerRun)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
