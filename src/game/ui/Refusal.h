#pragma once

#include <string>

#include "game/services/SoundInGame.h"

namespace engine {
class GameObject;
}

namespace game {

// The answer to a tap that the game refuses: the refusal's sound, a short shake of the
// control and, where the reason is not plain to see, a notice that says why. A refusal
// that only plays a sound leaves the player wondering whether the tap arrived.
void Refuse(engine::GameObject& control, SoundInGame sound, const std::string& reason = {});

}  // namespace game
