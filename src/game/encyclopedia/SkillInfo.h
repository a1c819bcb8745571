#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/SkillKinds.h"

namespace engine {
class Button;
}

namespace game {

// A skill entry of the encyclopedia: its button shows the skill's shop record.
class SkillInfo : public engine::Component {
public:
    using SKILL = TheEnumManager::SKILL;

    // The button on the same object, found when created.
    engine::Ref<engine::Button> buThisButton;
    // The sprite of the button's own picture, taken when created.
    std::string sprIcon;
    SKILL eSkill = SKILL::skill_guardian;

    void ShowSkillinfo();

protected:
    void Awake() override;
};

}  // namespace game
