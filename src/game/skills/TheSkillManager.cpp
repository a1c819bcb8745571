/*
 * Runs a skill from the click on its button to its effect on the map. Start turns the button list
 * into a map by skill and binds the clicks to SelectSkill, which checks cool-down and stock and
 * puts the battle's input into the skill mode. ActivateSkill then spends a charge, starts the
 * cool-down and lets CastEffect place objects, post a notification or start the falling fires.
 * currentSkill links the two steps and has to stay set until the cast is done.
 */
#include "game/skills/TheSkillManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/battle/EnemySkillEvents.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/config/TheDataManager.h"
#include "game/config/UpgradeData.h"
#include "game/foundation/TheEventManager.h"
#include "game/services/TheSound.h"
#include "game/skills/ButtonSkill.h"
#include "game/towers/projectiles/FireMove.h"

namespace game {

namespace {

using INPUT_PLAYER = MainCode_Gameplay::INPUT_PLAYER;

constexpr int kSkillBtnBGChild = 2;

void SetInput(INPUT_PLAYER input) {
    if (MainCode_Gameplay* controller = MainCode_Gameplay::Instance()) {
        controller->SetInput(input);
    }
}

// A missing data manager or record counts as an upgrade not bought, so the guardian skill then
// brings two men.
bool UpgradeActive(TheEnumManager::UPGRADE upgrade) {
    const TheDataManager* data = TheDataManager::Instance();
    const auto record = data != nullptr ? data->GetUpgradeData(upgrade) : nullptr;
    return record != nullptr && record->isActived;
}

// Registering and removing both build their action here, from the same object and method, so that
// the two describe the same listener.
TheEventManager::ACTION RefreshOnBoardEvent(TheSkillManager* self) {
    return TheEventManager::ACTION(self, &TheSkillManager::RefreshIconsVisual);
}

}  // namespace

void TheSkillManager::Awake() {
    ManagerInstance<TheSkillManager>::Claim(*this);
}

void TheSkillManager::Start() {
    for (const engine::Ref<ButtonSkill>& button : _skillBtns) {
        if (!button) {
            continue;
        }
        // A second button for the same skill ends the setup with an error, before the loop below
        // has bound a single click.
        if (_btnMap.contains(button->skill)) {
            engine::Debug::LogError(kDuplicateSkillLog);
            return;
        }
        _btnMap[button->skill] = button;
        button->Init();
    }
    for (const auto& [skill, button] : _btnMap) {
        if (engine::Button* click = button->Button()) {
            // The skill is copied into the listener, because the loop's own variable is gone by
            // the time of a click.
            click->onClick().AddListener([this, skill = skill] { SelectSkill(skill); });
        }
    }
    currentSkill = SKILL::Null;
    // A refresh that came before the map was filled had no button to redraw, so the first full one
    // happens here.
    RefreshIconsVisual();
}

// The board listens only while it is shown, so it reads the stock afresh each time it
// opens: charges bought in the shop while it was closed show at once.
void TheSkillManager::OnEnable() {
    TheEventManager::RegisterEvent(EventID::UPDATE_SKILL_BOARD, RefreshOnBoardEvent(this));
    RefreshIconsVisual();
}

void TheSkillManager::OnDisable() {
    TheEventManager::RemoveEvent(EventID::UPDATE_SKILL_BOARD, RefreshOnBoardEvent(this));
}

engine::GameObject* TheSkillManager::SkillBtnBG() const {
    if (!openSkillsBtn) {
        return nullptr;
    }
    engine::Transform* child = openSkillsBtn->transform().GetChild(kSkillBtnBGChild);
    return child != nullptr ? &child->gameObject() : nullptr;
}

ButtonSkill* TheSkillManager::GetButton(SKILL skill) const {
    const auto found = _btnMap.find(skill);
    return found != _btnMap.end() ? found->second.get() : nullptr;
}

void TheSkillManager::SelectSkill(SKILL skill) {
    // Every sign goes off first, so at most one can be on afterwards, whichever way the method
    // ends.
    for (const auto& entry : _btnMap) {
        if (ButtonSkill* button = entry.second.get()) {
            button->SetSelection(false);
        }
    }
    // Clicking the selected skill again lands here too and works as a cancel: the input returns to
    // Normal and no charge is spent.
    if (skill == SKILL::Null || skill == currentSkill) {
        currentSkill = SKILL::Null;
        SetInput(INPUT_PLAYER::Normal);
        return;
    }
    ButtonSkill* button = GetButton(skill);
    if (button == nullptr) {
        return;
    }
    // A refusal keeps the earlier selection, only its sign is hidden.
    if (!button->IsReady()) {
        TheSound::Play(SoundInGame::ui_click_back);
        return;
    }
    // IsReady looks only at the time, so an empty stock needs its own test.
    if (button->Stored() < 1) {
        return;
    }
    TheSound::Play(SoundInGame::ui_click_next);
    currentSkill = skill;
    SetInput(INPUT_PLAYER::ReadyToUseSkill);
    button->SetSelection(true);
}

void TheSkillManager::ActivateSkill(engine::Vector2 point) {
    if (currentSkill == SKILL::Null) {
        engine::Debug::LogWarning(kNullSkillLog);
        return;
    }
    if (ButtonSkill* button = GetButton(currentSkill)) {
        CreateAt(button->circleZoneTemplate, point);
        // The stock is written before OnActivate, whose Refresh prints it: with 3 charges left the
        // button shows 2 straight after the cast. An unlimited skill reads 1 here, and SetStored
        // ignores the 0.
        button->SetStored(button->Stored() - 1);
        button->OnActivate();
        CastEffect(currentSkill, point);
    }
    SetInput(INPUT_PLAYER::Normal);
    RefreshIconsVisual();
    // Comes last, since it clears currentSkill, which the button lookup and CastEffect above still
    // read. It also takes the selection sign off.
    SelectSkill(SKILL::Null);
}

void TheSkillManager::CastEffect(SKILL skill, engine::Vector2 point) {
    const TheObjPoolingManager* pools = TheObjPoolingManager::Instance();
    switch (skill) {
        case SKILL::skill_guardian:
            if (pools != nullptr) {
                CreateAt(UpgradeActive(TheEnumManager::UPGRADE::Reinforcement_2To3Man)
                             ? pools->objSkill_Reinforcements_3Mans
                             : pools->objSkill_Reinforcements_2Mans,
                         point);
            }
            TheSound::Play(SoundInGame::skill_soldier);
            TheSound::Play(SoundInGame::soldier_no_fair);
            break;
        case SKILL::skill_freeze:
            // Freezing places no object of its own: the notification carries the point to the
            // listeners, and the marker was already drawn by ActivateSkill.
            CallUserSkill_Freeze(point);
            TheSound::Play(SoundInGame::skill_freeze);
            break;
        case SKILL::skill_fire_of_lord:
            StartCoroutine(FireFromSky(kFiresFromSky, point));
            TheSound::Play(SoundInGame::skill_lord_fire);
            break;
        case SKILL::skill_mine_on_road:
            if (pools != nullptr) {
                CreateAt(pools->objSkill_MineOfRoad, point);
            }
            break;
        case SKILL::skill_poison:
            if (pools != nullptr) {
                CreateAt(pools->objSkill_PondOfPoison, point);
            }
            TheSound::Play(SoundInGame::skill_poison);
            break;
        case SKILL::Null:
            break;
    }
}

void TheSkillManager::CreateAt(const std::string& objTemplate, engine::Vector2 point) const {
    // An empty template name places nothing, so a button without a cast marker can still cast its
    // skill.
    if (!objTemplate.empty()) {
        engine::Instantiate(objTemplate, {point.x, point.y, 0.0f});
    }
}

void TheSkillManager::RefreshIconsVisual() {
    for (const auto& entry : _btnMap) {
        if (ButtonSkill* button = entry.second.get()) {
            button->Refresh();
        }
    }
}

engine::Routine TheSkillManager::FireFromSky(int count, engine::Vector2 point) {
    for (int i = 0; i < count; ++i) {
        // Looked up anew for each fire, because game time passes at the wait below and the manager
        // may be gone when the routine resumes.
        TheObjPoolingManager* pools = TheObjPoolingManager::Instance();
        engine::GameObject* fire =
            pools != nullptr ? pools->GetObj(TheEnumManager::ITEMS_POOLING::FireFromSky).GetItem()
                             : nullptr;
        FireMove* move = fire != nullptr ? fire->GetComponent<FireMove>() : nullptr;
        if (move != nullptr) {
            // For a tap at (3, 2) the fires land between 2 and 4 across and between 1.5 and 2.5
            // up.
            const engine::Vector2 offset{engine::Random::Range(-kFireSpread.x, kFireSpread.x),
                                         engine::Random::Range(-kFireSpread.y, kFireSpread.y)};
            move->Play(point + offset);
            fire->SetActive(true);
        }
        // The wait runs even when no fire could be had, so the rhythm holds: seven fires 0.3 s
        // apart start over 1.8 s.
        co_await engine::WaitForSeconds{kFireInterval};
    }
}

void TheSkillManager::CallUserSkill_Freeze(engine::Vector2 point) {
    EnemySkillEvents::OnUsedSkillFreeze().Post(point);
}

void TheSkillManager::CallUserSkill_MineOnRoad(engine::Vector2 point) {
    EnemySkillEvents::OnUsedSkillMineOnRoad().Post(point);
}

void TheSkillManager::CallUserSkill_BoomFroomSky(engine::Vector2 point) {
    EnemySkillEvents::OnUserSkillBoomFromSky().Post(point);
}

}  // namespace game
