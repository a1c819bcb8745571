#pragma once

namespace engine {
class GameObject;
}

namespace game {

class UIGameplay;

// Lays out the battle HUD on the scene's canvas (1280x720): hearts, coins and the
// wave top-left, the tower panel under them, settings and speed top-right, the
// last-wave banner at the top centre and the skill board's button bottom-left, with
// the skill board (already built) standing above it.
class HudBuilder {
public:
    HudBuilder() = delete;

    static UIGameplay& Build(engine::GameObject& hudCanvas);
};

}  // namespace game
