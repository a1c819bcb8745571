#pragma once

namespace engine {
class GameObject;
}

namespace game {

class TheSkillManager;

// Builds the skill board on the battle's HUD canvas: one button per skill with its
// frame, icon, cool-down overlay, charges and selection sign, in a column at the
// bottom-left corner.
class SkillBoardBuilder {
public:
    static constexpr const char* kBoardName = "BoardSkill";

    SkillBoardBuilder() = delete;

    static TheSkillManager& Build(engine::GameObject& hudCanvas);
};

}  // namespace game
