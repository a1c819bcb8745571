#include "game/battle/LevelDefinition.h"

namespace game {

std::string LevelDefinition::GroundSprite() const {
    return ground.empty() ? "ground_" + game::ToString(eKindOfMap) : ground;
}

}  // namespace game
