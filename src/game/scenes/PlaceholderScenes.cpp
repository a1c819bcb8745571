#include "game/scenes/PlaceholderScenes.h"

namespace game {

// Every scene now has its own screen.
void RegisterPlaceholderScenes() {}

}  // namespace game
