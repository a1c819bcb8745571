/*
 * Gives tests a shared way into a battle: choose where resources are looked up, open a level, then
 * reach its running objects. The accessors look up the live instance on each call, so OpenBattle
 * has to come first. BattleCoins goes through RunningLevel and therefore throws too when no level
 * is running.
 */
#include "support/Battles.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/io/Resources.h"
#include "game/battle/TheLevel.h"
#include "game/config/TheDataManager.h"
#include "game/towers/TheButtonTower.h"
#include "support/Harness.h"

namespace testing_support {

FixturesFirst::FixturesFirst(const std::filesystem::path& fixtures) {
    std::vector<std::filesystem::path> roots{fixtures};
    const std::vector<std::filesystem::path> shipped = engine::Resources::roots();
    roots.insert(roots.end(), shipped.begin(), shipped.end());
    engine::Resources::SetRoots(std::move(roots));
}

FixturesFirst::~FixturesFirst() {
    engine::Resources::SetRoots({});
}

void OpenBattle(Harness& harness, int levelNumber) {
    // The record counts levels from zero, so level 1 is stored as 0. It is set before the load so
    // that the scene starts with it.
    game::TheDataManager::THE_PLAYER_DATA().iCurrentLevel = levelNumber - 1;
    harness.LoadScene("Gameplay");
    harness.Frames(1);
}

game::TheLevel& RunningLevel() {
    game::TheLevel* level = game::TheLevel::Instance();
    if (level == nullptr) {
        throw std::runtime_error("no level controller is running");
    }
    return *level;
}

game::TheButtonTower& PlacementBoard() {
    game::TheButtonTower* board = game::TheButtonTower::Instance();
    if (board == nullptr) {
        throw std::runtime_error("the battle has no placement board");
    }
    return *board;
}

std::int32_t BattleCoins() {
    return RunningLevel().iOriginalCoin.Value();
}

}  // namespace testing_support
