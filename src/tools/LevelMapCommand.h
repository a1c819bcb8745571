#pragma once

#include "tools/Command.h"

namespace tools {

// `level-map`: numbers the level map's buttons as the map names them (1, 2, 3...) and
// lists where each stands on the map, one per level template found through the asset
// roots (VELMORA_ASSETS), so a designer can check the layout without running the game.
Command LevelMapCommand();

}  // namespace tools
