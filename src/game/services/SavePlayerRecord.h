#pragma once

namespace game {

// Saves the player record through the data manager, which owns the save file. Without
// one (nothing loaded the record yet) nothing is written and a warning says so.
void SavePlayerRecord();

}  // namespace game
