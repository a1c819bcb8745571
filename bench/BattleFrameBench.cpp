#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/battle/Enemy.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/scenes/GameBoot.h"

namespace {

namespace fs = std::filesystem;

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

// A data folder and an asset root of its own: the bench level comes first, the
// shipped assets give the tables and the looks.
class BenchFolders {
public:
    BenchFolders()
        : root_(fs::temp_directory_path() / ("velmora-battle-bench-" + std::to_string(getpid()))) {
        fs::create_directories(root_ / "assets" / "Levels");
        std::ofstream(root_ / "assets" / "Levels" / "LEVEL_1.json") << kLateWaveLevel;
        std::vector<fs::path> roots{root_ / "assets"};
        const std::vector<fs::path> shipped = engine::Resources::roots();
        roots.insert(roots.end(), shipped.begin(), shipped.end());
        engine::Resources::SetRoots(std::move(roots));
        engine::Application::SetPersistentDataPathOverride(root_ / "data");
        // The missing-look warnings of unfinished content are not the bench's business.
        engine::Debug::SetCapture([](engine::LogLevel, const std::string&) {});
    }
    ~BenchFolders() {
        engine::Debug::SetCapture(nullptr);
        engine::Application::SetPersistentDataPathOverride({});
        engine::Resources::SetRoots({});
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    BenchFolders(const BenchFolders&) = delete;
    BenchFolders& operator=(const BenchFolders&) = delete;

private:
    fs::path root_;
};

// Distinct enemies on the road (the live list may hold a first-life enemy twice).
int WalkingEnemies() {
    std::set<const game::Enemy*> walking;
    for (const engine::Ref<game::Enemy>& enemy :
         game::TheObjPoolingManager::Instance()->LIST_ENEMY_IN_GAMEPLAY) {
        if (enemy && enemy->isStatus(game::Enemy::STATUS::Moving)) {
            walking.insert(enemy.get());
        }
    }
    return static_cast<int>(walking.size());
}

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
    for (int frame = 0; frame < 60 * 60 && WalkingEnemies() < kLateWaveEnemies; ++frame) {
        engine::RunFrames(runtime, 1);
    }
}

// One battle frame (headless: no drawing) while the 96 enemies of a late wave walk.
void BM_BattleFrameWithAFullLateWave(benchmark::State& state) {
    const BenchFolders folders;
    engine::HeadlessPlatform platform;
    engine::Runtime runtime(platform);
    StartLateWave(runtime);
    const int walkingAtStart = WalkingEnemies();
    if (walkingAtStart < kLateWaveEnemies) {
        state.SkipWithError("the late wave did not reach 96 walking enemies");
        return;
    }
    for (auto _ : state) {
        runtime.RunFrame();
    }
    state.counters["walking_at_start"] = walkingAtStart;
    state.counters["walking_at_end"] = WalkingEnemies();
}
BENCHMARK(BM_BattleFrameWithAFullLateWave)
    ->Iterations(kFramesPerRun)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
