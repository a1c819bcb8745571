#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/config/Difficulty.h"
#include "sim/BattleSession.h"
#include "sim/PlayerRecords.h"

namespace sim {

// One simulated battle: who plays what, and with which knobs.
struct RunSetup {
    int level = 1;
    game::TheEnumManager::DIFFICUFT difficulty = game::TheEnumManager::DIFFICUFT::Normal;
    std::string strategy = "planner";
    std::uint32_t seed = 1;
    UpgradeSet upgrades = UpgradeSet::None;
    float towerDamage = 1.0f;  // the measure's knob; 1 is the game as shipped
    // Where the run's input script goes; none when empty.
    std::filesystem::path scriptFile;
    // A battle that has not ended by then counts as unfinished.
    float maxGameSeconds = 3600.0f;
};

// Coins of one wave: what the kills and calls paid and what the player spent.
struct WaveCoins {
    std::int32_t earned = 0;
    std::int32_t spent = 0;
    std::int32_t heldAtEnd = 0;
};

struct RunResult {
    RunSetup setup;
    BattleOutcome outcome;
    std::int32_t startingCoins = 0;
    std::vector<WaveCoins> coinsByWave;       // index 0 is wave 1 (and the time before it)
    std::map<std::string, int> brokeThrough;  // enemy kind -> how many completed the road
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;

    std::int32_t TotalEarned() const;
    std::int32_t TotalSpent() const;
    // One line of JSON with every field above.
    std::string ToJson() const;
    // Nullopt for a line that is not a run's JSON.
    static std::optional<RunResult> FromJson(const std::string& line);
};

// Plays the battle headless in this process. The game's state is process-wide,
// so a caller that needs many runs at once gives each its own process.
RunResult PlayBattle(const RunSetup& setup);

std::string DifficultyName(game::TheEnumManager::DIFFICUFT difficulty);

}  // namespace sim
