#pragma once

#include "engine/core/Math.h"
#include "game/config/SkillKindTable.h"

namespace engine {
class GameObject;
}

namespace game {

class TheSkillManager;

// Builds the skill board on the battle's HUD canvas: one button per skill with its
// frame, icon, cool-down overlay, charges and selection sign, in a row (the HUD pins
// the row beside its skill button).
class SkillBoardBuilder {
public:
    static constexpr const char* kBoardName = "BoardSkill";
    static constexpr engine::Vector2 kButtonSize{84.0f, 84.0f};
    static constexpr float kButtonSpacing = 92.0f;
    static constexpr engine::Vector2 kBoardSize{
        kButtonSpacing * static_cast<float>(skill_kinds::kRows.size()), kButtonSize.y};

    SkillBoardBuilder() = delete;

    static TheSkillManager& Build(engine::GameObject& hudCanvas);
};

}  // namespace game
