#pragma once

namespace game {

// Registers the scenes whose screens come later: Upgrade and Encyclopedia. Each shows
// its name on a themed background and a way back to the menu. A scene's own screen
// replaces its registration here when it arrives.
void RegisterPlaceholderScenes();

}  // namespace game
