#include "game/scenes/GameBoot.h"

namespace game {

void BootGame() {}

}  // namespace game
