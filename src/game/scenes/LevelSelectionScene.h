#pragma once

namespace game {

// Registers the level map, "LevelSelection": the scrolled landscape with one button
// per level template along a dotted path, the "you are here" marker, the total of
// Normal stars and the way back to the menu.
void RegisterLevelSelectionScene();

}  // namespace game
