#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/battle/BattleContext.h"
#include "game/config/SkillKinds.h"
#include "game/foundation/ManagerInstance.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class ButtonSkill;

// The battle's skill board: which skill is selected, and the cast of the selected
// skill at the point the player taps next. Enemies learn of a freeze, a mine blast
// or a fire hit through the notifications of EnemySkillEvents, which CallUserSkill_*
// post. The charges live in the player record; the battle saves it when it closes.
class TheSkillManager : public SkillCaster {
public:
    using SKILL = TheEnumManager::SKILL;

    static constexpr const char* kDuplicateSkillLog = "SKILLS";
    static constexpr const char* kNullSkillLog = "Trying to get null skill";
    static constexpr int kFiresFromSky = 7;
    static constexpr float kFireInterval = 0.3f;  // game seconds between two fires
    // A fire lands this far at most from the tapped point, sideways and up or down.
    static constexpr engine::Vector2 kFireSpread{1.0f, 0.5f};

    static TheSkillManager* Instance() { return ManagerInstance<TheSkillManager>::Get(); }

    SKILL currentSkill = SKILL::Null;
    // One per skill, set on the board.
    std::vector<engine::Ref<ButtonSkill>> _skillBtns;
    // Opens and closes the board; the HUD handles its click.
    engine::Ref<engine::Button> openSkillsBtn;

    // Child 2 of openSkillsBtn; null without it.
    engine::GameObject* SkillBtnBG() const;
    // Null for a skill that has no button on the board.
    ButtonSkill* GetButton(SKILL skill) const;

    // Null, or the selected skill again, deselects.
    void SelectSkill(SKILL skill);
    // Casts the selected skill at the world point.
    void ActivateSkill(engine::Vector2 point) override;
    bool IsSkillSelected() const override { return currentSkill != SKILL::Null; }
    void DeselectSkill() override { SelectSkill(SKILL::Null); }
    void RefreshIconsVisual();
    engine::Routine FireFromSky(int count, engine::Vector2 point);

    static void CallUserSkill_Freeze(engine::Vector2 point);
    static void CallUserSkill_MineOnRoad(engine::Vector2 point);
    static void CallUserSkill_BoomFroomSky(engine::Vector2 point);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CastEffect(SKILL skill, engine::Vector2 point);
    void CreateAt(const std::string& objTemplate, engine::Vector2 point) const;

    std::map<SKILL, engine::Ref<ButtonSkill>> _btnMap;
};

}  // namespace game
