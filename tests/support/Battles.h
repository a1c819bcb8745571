#pragma once

#include <cstdint>
#include <filesystem>

namespace game {
class TheButtonTower;
class TheLevel;
}  // namespace game

namespace testing_support {

class Harness;

// For its lifetime, a folder of test fixtures searched before the game's assets:
// fixture levels are found first, while the tables and the looks of enemies and
// effects still come from the game's own files.
class FixturesFirst {
public:
    explicit FixturesFirst(const std::filesystem::path& fixtures);
    ~FixturesFirst();
    FixturesFirst(const FixturesFirst&) = delete;
    FixturesFirst& operator=(const FixturesFirst&) = delete;
};

// The battle of the level as the level map opens it: the player's current level
// set, the battle scene loaded, one frame run. What the player's record should
// hold is set before.
void OpenBattle(Harness& harness, int levelNumber);

// The running battle's level controller and placement board; each throws when
// there is none.
game::TheLevel& RunningLevel();
game::TheButtonTower& PlacementBoard();
// The coins the player holds in the running battle.
std::int32_t BattleCoins();

}  // namespace testing_support
