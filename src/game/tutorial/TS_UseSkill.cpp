/*
 * Guides the player through using a skill by choosing between two displays each frame, according
 * to the battle's input mode. With a skill ready the pulse stops and the pointer stands above the
 * target; otherwise the pulse runs, the pointer hides and the hint changes its text. FindNewEnemy
 * picks the target at the start and again whenever Update finds it gone or inactive.
 */
#include "game/tutorial/TS_UseSkill.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/battle/Enemy.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/tutorial/TS_ChooseSkill.h"
#include "game/tutorial/TutorialHint.h"
#include "game/ui/animation/Pulse.h"

namespace game {

void TS_UseSkill::Init(TutorialGame& tutorial) {
    TutorialStep::Init(tutorial);
    Show(_textHelper, false);
    if (_textHelper) {
        _defaultText = _textHelper->Text();
    }
    Show(_pointer, false);
    TakeGuardianPulse();
}

void TS_UseSkill::TakeGuardianPulse() {
    if (!_chooseSkillStep) {
        return;
    }
    if (engine::GameObject* button = _chooseSkillStep->Target()) {
        _guardianSkillPulse = button->GetComponent<Pulse>();
    }
}

void TS_UseSkill::OnStartStep() {
    // Init's attempt may have found no Pulse on the button, as the earlier step had not started
    // yet; this second one picks it up.
    TakeGuardianPulse();
    Show(_textHelper, true);
    FindNewEnemy();
}

void TS_UseSkill::FindNewEnemy() {
    // Set first, so that the early return and a list without active enemies both leave the road's
    // end as the target.
    _targetObject = _mapEndPoint;
    const TheObjPoolingManager* pools = TheObjPoolingManager::Instance();
    if (pools == nullptr || !_mapEndPoint) {
        return;
    }
    const engine::Vector3 end3 = _mapEndPoint->transform().position();
    const engine::Vector2 end{end3.x, end3.y};
    const Enemy* chosen = nullptr;
    float best = kSearchBound;
    for (const engine::Ref<Enemy>& enemy : pools->LIST_ENEMY_IN_GAMEPLAY) {
        if (!enemy || !enemy->gameObject().activeInHierarchy()) {
            continue;
        }
        const float distance = engine::Vector2::Distance(enemy->CurrentPos(), end);
        // Strictly nearer only, so the first of equally near enemies stays; the first
        // one found stands in while all are beyond the bound.
        if (distance < best || chosen == nullptr) {
            chosen = enemy.get();
            // The bound is never raised: with enemies at 1200, 1100 and 900, the first is taken
            // while best stays 1000, the second is passed over and the third replaces the first.
            best = std::min(best, distance);
        }
    }
    if (chosen != nullptr) {
        _targetObject = chosen->gameObject();
    }
}

void TS_UseSkill::Update() {
    if (!_targetObject || !_targetObject->activeInHierarchy()) {
        FindNewEnemy();
    }
    const MainCode_Gameplay* battle = MainCode_Gameplay::Instance();
    const bool skillReady =
        battle != nullptr &&
        battle->eCURRENT_INPUT == MainCode_Gameplay::INPUT_PLAYER::ReadyToUseSkill;
    if (skillReady) {
        if (_textHelper) {
            _textHelper->SetText(_defaultText);
        }
        StopPulse(_guardianSkillPulse.get());
        if (_pointer && _targetObject) {
            // The position is read anew each frame, so the pointer keeps up with a walking enemy.
            ShowPointerAbove(*_pointer, _targetObject->transform().position());
        }
        return;
    }
    if (_textHelper) {
        _textHelper->SetText(kNoSkillText);
    }
    if (_guardianSkillPulse) {
        _guardianSkillPulse->SetEnabled(true);
    }
    Show(_pointer, false);
}

void TS_UseSkill::OnEndStep() {
    Show(_textHelper, false);
    Show(_pointer, false);
    StopPulse(_guardianSkillPulse.get());
}

}  // namespace game
