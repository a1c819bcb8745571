/*
 * Runs the popup in which the player picks a difficulty before a level. Start connects the buttons
 * once; OnEnable refreshes the title, the tip, the stars and the locks at each opening and then
 * selects Normal. A tap on a mode goes through GameMode, which refuses a locked one or else marks
 * the button, writes the choice to the player record and shows the stars. The locks and the star
 * display both work from the star counts that OnEnable copies into the component.
 */
#include "game/hud/Ready.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/PlayerRecord.h"
#include "game/config/TheDataManager.h"
#include "game/services/TheSound.h"
#include "game/ui/Note.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"

namespace game {

namespace {

using DIFFICUFT = Ready::DIFFICUFT;

constexpr DIFFICUFT kDifficulties[] = {DIFFICUFT::Normal, DIFFICUFT::Hard, DIFFICUFT::Nightmate};

engine::Image* ImageOf(const engine::Button& button) {
    return button.gameObject().GetComponent<engine::Image>();
}

// The label has to be the button's first child; a button built in another order gives null here,
// or the wrong child's text.
engine::Text* LabelOf(const engine::Button& button) {
    engine::Transform* first = button.transform().GetChild(0);
    return first != nullptr ? first->gameObject().GetComponent<engine::Text>() : nullptr;
}

void SetLabelColour(const engine::Button* button, engine::Color colour) {
    if (engine::Text* label = button != nullptr ? LabelOf(*button) : nullptr) {
        label->SetColor(colour);
    }
}

void ShowLock(engine::Button* button, bool unlocked) {
    if (button == nullptr) {
        return;
    }
    if (engine::Image* image = ImageOf(*button)) {
        image->SetColor(unlocked ? Ready::kUnlockedTint : Ready::kLockedTint);
    }
    // An unlocked label gets the chosen colour for now. The GameMode call at the end of OnEnable
    // then recolours those that are not selected.
    SetLabelColour(button, unlocked ? Ready::kLabelChosen : Ready::kLabelLocked);
}

}  // namespace

void Ready::Start() {
    if (buPlay) {
        buPlay->onClick().AddListener([] {
            if (TheUIManager* ui = TheUIManager::Instance()) {
                ui->LoadScene(TheEnumManager::SCENE::Gameplay, false);
            }
        });
    }
    if (buBack) {
        buBack->onClick().AddListener([] { TheUIManager::HidePopup(PopupID::Ready); });
    }
    for (const DIFFICUFT difficulty : kDifficulties) {
        if (engine::Button* button = ModeButton(difficulty)) {
            // Each handler keeps its own copy of the difficulty, so the three buttons don't share
            // the loop's variable.
            button->onClick().AddListener([this, difficulty] { GameMode(difficulty); });
        }
    }
}

void Ready::OnEnable() {
    const ThePlayerData& player = TheDataManager::THE_PLAYER_DATA();
    if (txtLevelTitle) {
        // Levels count from 0 in the record and from 1 on screen: iCurrentLevel 0 reads "Level 1".
        txtLevelTitle->SetText("Level " + std::to_string(player.iCurrentLevel + 1));
    }
    if (txtContentOfTips) {
        const TheDataManager* data = TheDataManager::Instance();
        txtContentOfTips->SetText(
            data != nullptr && !data->LIST_TIPS.empty() ? data->GetRandomTips() : std::string());
    }
    // These are read before the locks are drawn and GameMode runs, because IsUnlocked and StarsOf
    // look only at these copies and would otherwise answer for the level shown before.
    _currentStar_Normal = player.GetStar(player.iCurrentLevel, DIFFICUFT::Normal);
    _currentStar_Hard = player.GetStar(player.iCurrentLevel, DIFFICUFT::Hard);
    _currentStar_Nightmate = player.GetStar(player.iCurrentLevel, DIFFICUFT::Nightmate);
    for (const DIFFICUFT difficulty : kDifficulties) {
        ShowLock(ModeButton(difficulty), IsUnlocked(difficulty));
    }
    // Normal is never locked, so this call always gets past the check. It also writes Normal to
    // the record, so a harder choice from an earlier opening doesn't carry over.
    GameMode(DIFFICUFT::Normal);
}

void Ready::GameMode(DIFFICUFT difficulty) {
    // A refused tap returns before anything changes: the earlier choice stays marked, recorded and
    // shown with its stars.
    if (!IsUnlocked(difficulty)) {
        Note::ShowPopupNote(NoteID::Need3StarToUnlock);
        return;
    }
    TheSound::Play(SoundInGame::ui_click_next);
    for (const DIFFICUFT other : kDifficulties) {
        engine::Button* button = ModeButton(other);
        if (button == nullptr) {
            continue;
        }
        const bool chosen = other == difficulty;
        if (engine::Image* image = ImageOf(*button)) {
            image->SetSprite(chosen ? m_sprChoosedButton : m_sprNormalButton);
        }
        // A locked label keeps its locked colour.
        if (chosen) {
            SetLabelColour(button, kLabelChosen);
        } else if (IsUnlocked(other)) {
            SetLabelColour(button, kLabelUnchosen);
        }
    }
    PlayerRecord::Change().GAME_DIFFICUFT = difficulty;
    SetShowStar(StarsOf(difficulty), difficulty);
}

void Ready::SetShowStar(std::int32_t n, DIFFICUFT diff) {
    // All sets are hidden first, so the one of the previous mode doesn't stay beside the new one.
    for (const engine::Ref<engine::GameObject>& set : starSets) {
        if (set) {
            set->SetActive(false);
        }
    }
    // The difficulty's value is the index, so starSets must be filled in the order of DIFFICUFT.
    const engine::Ref<engine::GameObject>& shown = starSets[static_cast<std::size_t>(diff)];
    if (!shown) {
        return;
    }
    shown->SetActive(true);
    // The stars hang under the set's second child, one child for each star.
    engine::Transform* stars = shown->transform().GetChild(1);
    if (stars == nullptr) {
        return;
    }
    for (int i = 0; i < kFullStars; ++i) {
        if (engine::Transform* star = stars->GetChild(i)) {
            // With n = 2, stars 0 and 1 are shown and the rest up to kFullStars hidden; n = 0
            // hides them all.
            star->gameObject().SetActive(i < n);
        }
    }
}

// Each mode opens with full stars in the one before it on the same level. Nightmate looks at the
// Hard stars alone and doesn't test Normal again.
bool Ready::IsUnlocked(DIFFICUFT difficulty) const {
    switch (difficulty) {
        case DIFFICUFT::Normal:
            return true;
        case DIFFICUFT::Hard:
            return _currentStar_Normal == kFullStars;
        case DIFFICUFT::Nightmate:
            return _currentStar_Hard == kFullStars;
    }
    return false;
}

std::int32_t Ready::StarsOf(DIFFICUFT difficulty) const {
    switch (difficulty) {
        case DIFFICUFT::Normal:
            return _currentStar_Normal;
        case DIFFICUFT::Hard:
            return _currentStar_Hard;
        case DIFFICUFT::Nightmate:
            return _currentStar_Nightmate;
    }
    return 0;
}

// Gives null for a button that isn't set, so callers test the result before using it.
engine::Button* Ready::ModeButton(DIFFICUFT difficulty) const {
    switch (difficulty) {
        case DIFFICUFT::Normal:
            return buMode_Normal.get();
        case DIFFICUFT::Hard:
            return buMode_Hard.get();
        case DIFFICUFT::Nightmate:
            return buMore_Nightmate.get();
    }
    return nullptr;
}

}  // namespace game
