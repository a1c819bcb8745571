#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialStep.h"

namespace game {

class Pulse;
class TS_ChooseSkill;
class TutorialHint;

// "Use the skill near the enemy": with a skill selected the hand points at the enemy
// nearest the end of the road (at the road's end while none walks); without one the
// guardian's button swells again and the hint asks for a skill.
class TS_UseSkill : public TutorialStep {
public:
    static constexpr const char* kNoSkillText = "Choose skill to use in skill board";
    // Enemies at this distance from the road's end or further all count as equally
    // far: the first one found is taken.
    static constexpr float kSearchBound = 1000.0f;

    TS_UseSkill() : TutorialStep(EventID::SKILL_USED) {}

    // Must come earlier in the sequence: its start adds the pulse this step reuses.
    engine::Ref<TS_ChooseSkill> _chooseSkillStep;
    engine::Ref<TutorialHint> _textHelper;
    engine::Ref<engine::GameObject> _mapEndPoint;
    engine::Ref<engine::GameObject> _pointer;
    engine::Ref<engine::GameObject> _targetObject;
    std::string _defaultText;
    engine::Ref<Pulse> _guardianSkillPulse;

    void Init(TutorialGame& tutorial) override;
    void OnStartStep() override;
    void OnEndStep() override;
    void FindNewEnemy();

protected:
    void Update() override;

private:
    void TakeGuardianPulse();
};

}  // namespace game
