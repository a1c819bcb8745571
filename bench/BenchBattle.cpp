/*
 * Prepares the battle that the frame benchmarks step through. BenchLevelFolder writes a level file
 * to a temporary folder and points the process-wide resource roots, data path and log capture at
 * its own values until it is destroyed. ZigzagLevel builds the JSON for that file, and
 * StartLateWave boots the game, loads the scene and runs frames until WalkingEnemies finds enough
 * walkers. The folder has to exist before StartLateWave, since the level is looked up through
 * those roots.
 */
#include "BenchBattle.h"

#include <unistd.h>

#include <fstream>
#include <system_error>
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

namespace bench {

namespace fs = std::filesystem;

// The process id in the folder name keeps benchmark processes that run at the same time apart.
BenchLevelFolder::BenchLevelFolder(const std::string& name, const std::string& levelJson)
    : root_(fs::temp_directory_path() / ("velmora-" + name + "-" + std::to_string(getpid()))) {
    fs::create_directories(root_ / "assets" / "Levels");
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the level can be read.
    std::ofstream(root_ / "assets" / "Levels" / "LEVEL_1.json") << levelJson;
    std::vector<fs::path> roots{root_ / "assets"};
    const std::vector<fs::path> shipped = engine::Resources::roots();
    roots.insert(roots.end(), shipped.begin(), shipped.end());
    engine::Resources::SetRoots(std::move(roots));
    engine::Application::SetPersistentDataPathOverride(root_ / "data");
    engine::Debug::SetCapture([](engine::LogLevel, const std::string&) {});
}

// The overrides are set to empty values, not to earlier ones, so the lifetimes of two such folders
// must not overlap.
BenchLevelFolder::~BenchLevelFolder() {
    engine::Debug::SetCapture(nullptr);
    engine::Application::SetPersistentDataPathOverride({});
    engine::Resources::SetRoots({});
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing out of the destructor.
    fs::remove_all(root_, ignored);
}

std::string ZigzagLevel(std::string_view enemyKinds,
                        const std::vector<engine::Vector2>& towerPlaces) {
    std::string places;
    for (const engine::Vector2& place : towerPlaces) {
        // Places (1, 2) and (3, 4) give "[1.000000, 2.000000], [3.000000, 4.000000]"; with no
        // places the string stays empty and TowerPos becomes an empty array.
        places += (places.empty() ? "[" : ", [") + std::to_string(place.x) + ", " +
                  std::to_string(place.y) + "]";
    }
    return R"({
  "iOriginalHeart": 1000,
  "iMAX_WAVE_CONFIG": 30,
  "LIST_CONFIG_ENEMY_FOR_LEVEL": [)" +
           std::string(enemyKinds) + R"(],
  "ROADS": [
    [[-10, 4], [8, 4], [8, 2], [-8, 2], [-8, 0], [8, 0], [8, -2], [-8, -2], [-8, -4], [10, -4]],
    [[10, 4], [-8, 4], [-8, 2], [8, 2], [8, 0], [-8, 0], [-8, -2], [8, -2], [8, -4], [-10, -4]]
  ],
  "MARK_GROUP": [[-8.0, 4.0], [8.0, 4.0]],
  "TowerPos": [)" +
           places + R"(]
})";
}

bool StartLateWave(engine::Runtime& runtime) {
    game::BootGame();
    engine::RunFrames(runtime, 1);
    runtime.LoadSceneNow("Gameplay");
    engine::RunFrames(runtime, 70);  // the first marks are up
    game::TheLevel& level = *game::TheLevel::Instance();
    // Skip the first twenty waves: configure wave 21 and call it from its marks.
    level.iCurrentWave = kLateWave - 1;
    level.ConfigWave();
    level.HideAllRoadMark();
    // The cap of 3600 frames makes a wave that never fills up end in false instead of an endless
    // loop.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        if (static_cast<int>(WalkingEnemies().size()) >= kLateWaveEnemies) {
            return true;
        }
        engine::RunFrames(runtime, 1);
    }
    return false;
}

std::set<game::Enemy*> WalkingEnemies() {
    std::set<game::Enemy*> walking;
    for (const engine::Ref<game::Enemy>& enemy :
         game::TheObjPoolingManager::Instance()->LIST_ENEMY_IN_GAMEPLAY) {
        if (enemy && enemy->isStatus(game::Enemy::STATUS::Moving)) {
            walking.insert(enemy.get());
        }
    }
    return walking;
}

}  // namespace bench
