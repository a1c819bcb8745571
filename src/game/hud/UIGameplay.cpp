/*
 * Runs the battle overlay from button clicks and game events. The engine's time scale is the
 * shared state: the speed button switches it between normal and double, an opening popup saves it
 * and sets it to zero, and the last popup to close puts the saved value back. The skill board and
 * the tower placement board compete for the player's attention, so opening the first hides the
 * second. Handlers are subscribed in OnEnable and taken off in OnDisable, and the two lists must
 * match.
 */
#include "game/hud/UIGameplay.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/Handler.h"
#include "game/foundation/TheEventManager.h"
#include "game/foundation/TheGameStatusManager.h"
#include "game/services/TheSound.h"
#include "game/skills/TheSkillManager.h"
#include "game/towers/TheButtonTower.h"
#include "game/ui/Note.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/animation/TweenAnimation.h"

namespace game {

namespace {

using GAME_STATUS = TheGameStatusManager::GAME_STATUS;

void HidePlacementBoard(bool animate) {
    if (TheButtonTower* board = TheButtonTower::Instance()) {
        board->ShowBoard(TheButtonTower::Board::HideAll, animate);
    }
}

}  // namespace

void UIGameplay::Awake() {
    ManagerInstance<UIGameplay>::Claim(*this);
}

// Puts the overlay into its opening state: normal speed look, no banner, skill board closed
// without a slide. The final post makes the listening number boards redraw.
void UIGameplay::Start() {
    if (buFaster) {
        buFaster->onClick().AddListener([this] { ButtonFaster(); });
    }
    if (TheSkillManager* skills = TheSkillManager::Instance(); skills && skills->openSkillsBtn) {
        skills->openSkillsBtn->onClick().AddListener([this] { ButtonCallBoardSkill(); });
    }
    ShowSpeed(false);
    if (objLastWave) {
        objLastWave->SetActive(false);
    }
    ShowBoardSkill(false, false);
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
}

void UIGameplay::OnEnable() {
    TheEventManager::RegisterEvent(EventID::OPEN_UI_POPUP,
                                   MakeHandler(this, &UIGameplay::OpenUiPopup));
    TheEventManager::RegisterEvent(EventID::CLOSE_UI_POPUP,
                                   MakeHandler(this, &UIGameplay::CloseUIPopup));
    TheEventManager::LastWaveSetOut().Subscribe(MakeHandler(this, &UIGameplay::ShowLastWaveText));
    TheEventManager::CoinsShort().Subscribe(MakeHandler(this, &UIGameplay::ShowCoinsShortNote));
}

// Mirrors OnEnable entry by entry; a handler left out here would stay subscribed for a disabled
// overlay.
void UIGameplay::OnDisable() {
    TheEventManager::RemoveEvent(EventID::OPEN_UI_POPUP,
                                 MakeHandler(this, &UIGameplay::OpenUiPopup));
    TheEventManager::RemoveEvent(EventID::CLOSE_UI_POPUP,
                                 MakeHandler(this, &UIGameplay::CloseUIPopup));
    TheEventManager::LastWaveSetOut().Unsubscribe(MakeHandler(this, &UIGameplay::ShowLastWaveText));
    TheEventManager::CoinsShort().Unsubscribe(MakeHandler(this, &UIGameplay::ShowCoinsShortNote));
}

void UIGameplay::ButtonFaster() {
    // Only the two speeds toggle: a battle paused under a popup stays paused.
    const float scale = engine::Time::timeScale();
    // Exact float comparison works because the scale is set from these same constants, and 1 and 2
    // have exact float values.
    if (scale == kNormalSpeed) {
        ShowSpeed(true);
        engine::Time::SetTimeScale(kDoubleSpeed);
    } else if (scale == kDoubleSpeed) {
        ShowSpeed(false);
        engine::Time::SetTimeScale(kNormalSpeed);
    }
}

// Changes the button's look alone; the caller sets the time scale.
void UIGameplay::ShowSpeed(bool fast) {
    if (!buFaster) {
        return;
    }
    if (auto* image = buFaster->gameObject().GetComponent<engine::Image>()) {
        image->SetColor(fast ? kFastTint : kNormalTint);
        image->SetSprite(fast ? kFastSprite : kNormalSprite);
    }
}

void UIGameplay::ButtonCallBoardSkill() {
    // A board still sliding out is active until the slide ends, so a press during that time counts
    // as open and asks for closing again.
    bool open = objBoardSkill && !objBoardSkill->activeSelf();
    TheSkillManager* skills = TheSkillManager::Instance();
    // With a skill selected, the press cancels the selection and closes the board instead of
    // toggling it.
    if (skills != nullptr && skills->currentSkill != TheSkillManager::SKILL::Null) {
        skills->SelectSkill(TheSkillManager::SKILL::Null);
        open = false;
    }
    ShowBoardSkill(open, true);
}

void UIGameplay::ShowBoardSkill(bool state, bool animate) {
    if (!objBoardSkill) {
        return;
    }
    if (!animate) {
        objBoardSkill->SetActive(state);
        if (state) {
            HidePlacementBoard(false);
            TheSound::Play(SoundInGame::ui_click_next);
        } else {
            TheSound::Play(SoundInGame::ui_click_back);
        }
        return;
    }
    auto* slide = objBoardSkill->GetComponent<TweenAnimation>();
    if (slide != nullptr) {
        // Ends a slide in progress, so that a quick second press does not leave two running on one
        // board.
        slide->Kill();
    }
    // Needed for closing as well: the board has to be visible while it slides out, and is switched
    // off afterwards by hide.
    objBoardSkill->SetActive(true);
    if (state) {
        TheEventManager::PostEvent(EventID::SHOW_BOARD_SKILLS);
        if (slide != nullptr) {
            slide->PlayIn();
        }
        HidePlacementBoard(true);
        TheSound::Play(SoundInGame::ui_click_next);
        return;
    }
    // The callback holds its own reference to the board and tests it, because the board may be
    // gone by the time the slide ends.
    engine::Ref<engine::GameObject> board = objBoardSkill;
    const auto hide = [board] {
        if (board) {
            board->SetActive(false);
        }
    };
    if (slide != nullptr) {
        slide->PlayOut(hide);
    } else {
        // Without a slide there is no end to wait for, so the board goes at once.
        hide();
    }
    TheSound::Play(SoundInGame::ui_click_back);
}

void UIGameplay::ShowLastWaveText() {
    if (!objLastWave) {
        return;
    }
    objLastWave->SetActive(true);
    // The delay is in game time, so a pause also holds the banner. The object is tested again when
    // the delay has passed.
    Invoke("HideLastWaveText", kLastWaveBannerSeconds, [this] {
        if (objLastWave) {
            objLastWave->SetActive(false);
        }
    });
}

void UIGameplay::ShowCoinsShortNote() {
    Note::ShowPopupNote(NoteID::NotEnoughtCoin);
}

void UIGameplay::OpenUiPopup() {
    if (!TheGameStatusManager::CurrentStatus(GAME_STATUS::Playing)) {
        return;
    }
    // A second popup finds the battle paused already: keep the speed of before.
    if (engine::Time::timeScale() != 0.0f) {
        // Opened at double speed, the first popup stores 2; a second one sees 0 and leaves the 2
        // in place.
        fCurrentTimeScale = engine::Time::timeScale();
    }
    engine::Time::SetTimeScale(0.0f);
}

void UIGameplay::CloseUIPopup() {
    if (!TheGameStatusManager::CurrentStatus(GAME_STATUS::Playing)) {
        return;
    }
    const ThePopupManager* popups = ThePopupManager::Instance();
    // With two popups open, closing one leaves the other showing and the battle stays at 0. This
    // needs the manager to have dropped the closing popup before the event arrives.
    if (popups == nullptr || !popups->IsShowing()) {
        engine::Time::SetTimeScale(fCurrentTimeScale);
    }
}

}  // namespace game
