/*
 * Decides whether a skill can be cast from its stock and the game time since its last use, and
 * shows the result on the button. Refresh draws the stock and sets the clickable state, OnActivate
 * restarts the cool-down, and Update drains the overlay and calls Refresh once the time is up. A
 * caller lowers the stock through SetStored before OnActivate, because OnActivate redraws at once.
 */
#include "game/skills/ButtonSkill.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/PlayerRecord.h"
#include "game/config/SkillKindTable.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/animation/ButtonAnimation.h"

namespace game {

void ButtonSkill::Init() {
    initialised_ = true;
    _btn = gameObject().GetComponent<engine::Button>();
    _anim = gameObject().GetComponent<ButtonAnimation>();
    if (_selectionSign) {
        _selectionSign->SetActive(false);
    }
    // At game time 0 this already counts as 100 s since the last use, well over the default
    // cool-down of 10.
    _activationTime = kNeverActivated;
}

engine::Button* ButtonSkill::Button() {
    if (!initialised_) {
        Init();
    }
    return _btn.get();
}

bool ButtonSkill::IsReady() const {
    return _cooldown < engine::Time::time() - _activationTime;
}

bool ButtonSkill::IsUnlimited() const {
    const SkillKind* kind = SkillKindOf(skill);
    return kind != nullptr && kind->bUnlimited;
}

std::int32_t ButtonSkill::Stored() const {
    if (IsUnlimited()) {
        return 1;
    }
    return skill == SKILL::Null ? 0 : TheDataManager::THE_PLAYER_DATA().GetNumberOfSkill(skill);
}

void ButtonSkill::SetStored(std::int32_t charges) {
    if (!IsUnlimited()) {
        PlayerRecord::Change().SetNumberOfSkill(skill, charges);
    }
}

void ButtonSkill::SetSelection(bool selected) {
    if (selected) {
        TheEventManager::PostEvent(EventID::SKILL_SELECTED);
    }
    if (_selectionSign) {
        _selectionSign->SetActive(selected);
    }
}

void ButtonSkill::OnActivate() {
    TheEventManager::PostEvent(EventID::SKILL_USED);
    _activationTime = engine::Time::time();
    Refresh();
}

void ButtonSkill::Refresh() {
    const bool hasCharges = Stored() != 0;
    if (_frame) {
        _frame->SetColor(hasCharges ? kFrameWithCharges : kFrameEmpty);
    }
    if (_storeText) {
        std::string text = kEmptyText;
        if (hasCharges) {
            text = IsUnlimited() ? kUnlimitedText : std::to_string(Stored());
        }
        _storeText->SetText(std::move(text));
    }
    SetInteractive(hasCharges && IsReady());
}

void ButtonSkill::SetInteractive(bool on) {
    // Button() has to come before _anim is read: on first use it runs Init, which finds both.
    if (engine::Button* button = Button()) {
        button->SetInteractable(on);
    }
    if (_anim) {
        _anim->SetEnabled(on);
    }
}

void ButtonSkill::Update() {
    // With a cool-down of 10 s and 4 s gone, ratio is 0.4 and the overlay stays 0.6 filled. The
    // min holds ratio at 1 afterwards.
    const float ratio = std::min(_cooldown, engine::Time::time() - _activationTime) / _cooldown;
    if (_timerImg) {
        _timerImg->SetFillAmount(1.0f - ratio);
    }
    const engine::Button* button = Button();
    // IsReady wants strictly more than the cool-down, so at exactly 10 of 10 s Refresh leaves the
    // button off and the next frame tries again.
    if (ratio >= 1.0f && button != nullptr && !button->interactable()) {
        Refresh();
    }
}

}  // namespace game
