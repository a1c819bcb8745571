#pragma once

namespace game {

// Registers the scenes whose screens come later: Menu, Upgrade and Encyclopedia.
// Each shows its name on a themed background with a way on: the menu opens the level
// map or a battle on level 1; the others go back to the menu. A scene's own screen
// replaces its registration here when it arrives.
void RegisterPlaceholderScenes();

}  // namespace game
