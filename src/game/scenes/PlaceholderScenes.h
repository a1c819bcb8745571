#pragma once

namespace game {

// Registers the scenes whose screens come later: for now the Encyclopedia. Each shows
// its name on a themed background and a way back to the menu. A scene's own screen
// replaces its registration here when it arrives.
void RegisterPlaceholderScenes();

}  // namespace game
