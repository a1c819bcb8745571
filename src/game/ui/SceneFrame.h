#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace game {

// The frame the simple code-built scenes share: a camera (also given to the popup
// canvas), a full-screen canvas over the grass ground and a title ribbon at titleY
// pixels above the centre. Returns the canvas for the scene's own widgets.
engine::GameObject& BuildSceneFrame(const std::string& title, float titleY, int titleSize);

}  // namespace game
