#pragma once

namespace game {

// Registers the scene "Menu" and the small popups any scene opens from it or from the
// battle: settings, notice, rating, about and quit.
void RegisterMenuScene();

}  // namespace game
