#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/config/ThePlayerData.h"

namespace sim {

// Which permanent upgrades a simulated player owns when it reaches a level.
enum class UpgradeSet {
    None,        // none at all
    White,       // what the white stars of a perfect first Normal play-through buy
    Affordable,  // the same in all three colours: everything affordable by then
    All,         // the whole tree
};

std::optional<UpgradeSet> UpgradeSetNamed(const std::string& name);
std::string NameOf(UpgradeSet set);
const std::vector<std::string>& UpgradeSetNames();

// The record of an honest player about to play the level: every earlier level won
// with three stars in Normal (and, for the upgrade sets that need them, in Hard and
// Nightmare), the kinds those wins unlock, the upgrade set bought cheapest first
// with the stars of its colour, and the difficulty chosen. Reads the game's tables
// through a short headless boot of its own.
game::ThePlayerData HonestRecord(int level, game::TheEnumManager::DIFFICUFT difficulty,
                                 UpgradeSet upgrades);

// The simulator's knob for a continuous difficulty measure: every tower and
// soldier record of the running game deals this factor of its table damage (at
// least 1). Only the simulator and replays of its runs turn it.
void ScaleTowerDamage(float factor);

}  // namespace sim
