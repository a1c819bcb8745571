/*
 * Shows one notice popup whose text and OK action both follow from a single stored value, eNote().
 * ShowPopupNote sets that value before it opens the popup, because TextContent, ButtonOk and
 * OnDisable all read it later. OK runs the action that belongs to the notice and then hides the
 * popup, while Close only hides it. Free gems are the exception: they are paid when the popup is
 * disabled, not by a button.
 */
#include "game/ui/Note.h"
#include "game/ui/BackKeyButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/PlayerRecord.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/SaturatingMath.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/TheAdsManager.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {

constexpr engine::Vector2 kButtonSize{232.0f, 84.0f};
constexpr engine::Color kInk{43 / 255.0f, 29 / 255.0f, 20 / 255.0f, 1.0f};

}  // namespace

void Note::BuildScreen(engine::GameObject& screen) {
    engine::GameObject& frame = PopupFrame::Build(screen, PopupFrame::TitleOf(PopupID::Note));
    auto& note = screen.AddComponent<Note>();
    note.txtContent =
        ui_widgets::AddInkLabel(frame, "txtContent", {0.0f, 40.0f}, {520.0f, 220.0f}, "", 34);
    note.txtContent->SetColor(kInk);
    const engine::Ref<Note> self(note);
    note.buBack = ui_widgets::AddButton(frame, "buBack", {-140.0f, -130.0f}, kButtonSize,
                                        "button_red", "Close", [] { Hide(); });
    // The back key is tied to Close, not OK, so pressing it on the reset question leaves the game
    // data alone.
    BackKeyButton::Mark(*note.buBack);
    note.buOk = ui_widgets::AddButton(frame, "buOk", {140.0f, -130.0f}, kButtonSize, "button_green",
                                      "OK", [self] {
                                          if (self) {
                                              self->ButtonOk();
                                          }
                                      });
}

void Note::ShowPopupNote(NOTE _note) {
    // Set before the popup opens, since OnEnable builds the text from it.
    eNote() = _note;
    TheUIManager::ShowPopup(PopupID::Note);
    // A notice shown over another one does not become active again: write its text now,
    // or the player would read the old message above the new OK action.
    if (ManagerInstance<Note>::Slot()) {
        ManagerInstance<Note>::Slot()->TextContent();
    }
}

void Note::ShowPopupNote(const std::string& _content) {
    // The string goes in first, because the call below may write the text at once and TextOf reads
    // it from here.
    m_strContent() = _content;
    ShowPopupNote(NOTE::AddContent);
}

bool Note::IsShowing() {
    return TheUIManager::IsShowing(PopupID::Note);
}

void Note::Awake() {
    ManagerInstance<Note>::Slot() = *this;
}

void Note::OnEnable() {
    TextContent();
}

void Note::OnDisable() {
    // Paying here covers OK, Close and the back key alike, so the player gets the gems however the
    // notice is dismissed.
    if (eNote() == NOTE::GetFreeGem) {
        GiveFreeGems();
    }
}

void Note::TextContent() {
    if (txtContent) {
        txtContent->SetText(TextOf(eNote()));
    }
}

void Note::ButtonOk() {
    switch (eNote()) {
        case NOTE::NotEnoughtCoin:
            // The shop opens before the note closes; Hide at the end names the note alone, so it
            // leaves the shop open.
            TheUIManager::ShowPopup(ShopPanel::Coins);
            break;
        case NOTE::NotEnoughtGem:
            TheUIManager::ShowPopup(ShopPanel::Gems);
            break;
        case NOTE::RewardedVideo:
            TheUIManager::HidePopup(PopupID::RewardedVideo);
            break;
        case NOTE::ResetGame:
            StartOver();
            break;
        case NOTE::WatchAdsToGetFreeGem:
            // Without an ads manager, OK just closes the notice.
            if (TheAdsManager* ads = TheAdsManager::Instance()) {
                ads->WatchRewardedVideo(RewardedVideoID::FreeGem);
            }
            break;
        // These notices only inform, so OK has nothing to do beyond closing. GetFreeGem must not
        // pay here, or OnDisable would pay a second time.
        case NOTE::GetFreeGem:
        case NOTE::Need3StarToUnlock:
        case NOTE::TowerIsReady:
        case NOTE::AddContent:
            break;
    }
    Hide();
}

// The menu comes through the same scene change as every other path, which also closes
// the popups the reset was asked from.
void Note::StartOver() {
    TheDataManager* data = TheDataManager::Instance();
    TheUIManager* ui = TheUIManager::Instance();
    // The menu is loaded only when ResetGame returns true; otherwise the scene stays and ButtonOk
    // just closes the note.
    if (data != nullptr && data->ResetGame() && ui != nullptr) {
        ui->LoadScene(TheEnumManager::SCENE::Menu, false);
    }
}

void Note::Hide() {
    TheUIManager::HidePopup(PopupID::Note);
}

void Note::GiveFreeGems() {
    ThePlayerData& player = PlayerRecord::Change();
    // The amount comes from the same field that TextOf prints, so the notice and the payment
    // agree.
    player.iPlayerGem = saturating::Add(player.iPlayerGem, player.iGemFormWatchingAds);
    // Posted after the change, so a listener that reads the gem count finds the new total.
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
}

std::string Note::TextOf(NOTE note) {
    // Read afresh each time the text is built: a value of 10 gives "Watch Ad to get +10 GEMS
    // now!".
    const std::string gems = std::to_string(TheDataManager::THE_PLAYER_DATA().iGemFormWatchingAds);
    switch (note) {
        case NOTE::NotEnoughtCoin:
            return "Not enough coins!\nGo to shop?";
        case NOTE::NotEnoughtGem:
            return "Not enough gems!\nGo to shop?";
        case NOTE::WatchAdsToGetFreeGem:
            return "Watch Ad to get +" + gems + " GEMS now!";
        case NOTE::GetFreeGem:
            return "Perfect! You get " + gems + " GEMS!";
        case NOTE::Need3StarToUnlock:
            return "Earn 3 stars in easier mode to unlock this!";
        case NOTE::RewardedVideo:
            return "Congratulations, you got the gift!";
        case NOTE::ResetGame:
            return "You will lose all data. \n Are you sure?";
        case NOTE::TowerIsReady:
            return "This Tower is ready to use!";
        case NOTE::AddContent:
            return m_strContent();
    }
    // Reached only by a value that matches none of the cases above; the label is then empty.
    return {};
}

}  // namespace game
