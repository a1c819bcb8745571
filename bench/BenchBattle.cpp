#include "BenchBattle.h"

#include <unistd.h>

#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "game/battle/Enemy.h"
#include "game/battle/TheObjPoolingManager.h"

namespace bench {

namespace fs = std::filesystem;

BenchLevelFolder::BenchLevelFolder(const std::string& name, const std::string& levelJson)
    : root_(fs::temp_directory_path() / ("velmora-" + name + "-" + std::to_string(getpid()))) {
    fs::create_directories(root_ / "assets" / "Levels");
    std::ofstream(root_ / "assets" / "Levels" / "LEVEL_1.json") << levelJson;
    std::vector<fs::path> roots{root_ / "assets"};
    const std::vector<fs::path> shipped = engine::Resources::roots();
    roots.insert(roots.end(), shipped.begin(), shipped.end());
    engine::Resources::SetRoots(std::move(roots));
    engine::Application::SetPersistentDataPathOverride(root_ / "data");
    engine::Debug::SetCapture([](engine::LogLevel, const std::string&) {});
}

BenchLevelFolder::~BenchLevelFolder() {
    engine::Debug::SetCapture(nullptr);
    engine::Application::SetPersistentDataPathOverride({});
    engine::Resources::SetRoots({});
    std::error_code ignored;
    fs::remove_all(root_, ignored);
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
