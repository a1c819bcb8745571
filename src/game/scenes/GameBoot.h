#pragma once

namespace game {

// Registers the game's scenes and templates with the running engine and creates
// the persistent start-up objects. Called once by every front end and by the
// test harness, before the first scene loads.
void BootGame();

}  // namespace game
