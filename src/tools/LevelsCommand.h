#pragma once

#include "tools/Command.h"

namespace tools {

// `levels check|check-roads|check-towerpos|randomize-enemies|unused-enemies`: the level
// designer's checks and helpers over Levels/LEVEL_1, LEVEL_2, ... up to the first
// missing number, found through the asset roots (VELMORA_ASSETS).
Command LevelsCommand();

}  // namespace tools
