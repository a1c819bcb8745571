#pragma once

namespace game {

// Registers the battle scene, "Gameplay": its camera, HUD canvas with the placement
// board and the skill board, board marker, pools and controller, which loads the
// chosen level when the scene is built. Fills the controller's hooks of the boards,
// the skills, the notice and the sound.
void RegisterGameplayScene();

}  // namespace game
