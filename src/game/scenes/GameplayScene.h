#pragma once

namespace game {

// Registers the battle scene, "Gameplay": its camera, HUD canvas, board marker,
// pools and controller, which loads the chosen level when the scene is built.
void RegisterGameplayScene();

}  // namespace game
