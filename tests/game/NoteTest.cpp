/*
 * Exercises the notice popup through its own buttons: which text it shows, what OK does for each
 * kind of notice, and when free gems are paid and saved. The fixture loads the menu and runs one
 * frame, so that the player record is in place before a test changes it. Gem amounts are checked
 * twice, in the live record and in the one read back from storage, because the two can differ
 * until the next save.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/Note.h"
#include "game/ui/ShopPanel.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"
#include "support/Harness.h"

namespace {

using game::Note;
using game::NoteID;
using game::PopupID;
using game::TheDataManager;
using game::TheUIManager;

// Subscribes to an event through a member function handler and counts how often the event was
// raised.
class UpdateCounter : public engine::Component {
public:
    void OnUpdate() { ++updates; }
    int updates = 0;
};

class NoteTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness_.LoadScene("Menu");
        harness_.Frames(1);  // the record is read or written
    }

    // The notice is a single shared instance, so the reference refers to the same object as any
    // earlier one, now with new content.
    Note& Show(NoteID note) {
        Note::ShowPopupNote(note);
        return *Note::Instance();
    }
    int Gems() const { return TheDataManager::THE_PLAYER_DATA().iPlayerGem; }
    // Reads the stored record anew, so it sees only what has been saved, not what is merely in
    // memory.
    int SavedGems() const {
        return TheDataManager::Instance()->DeserialzerPlayerData().record.iPlayerGem;
    }

    testing_support::Harness harness_;
};

TEST_F(NoteTest, EveryNoticeShowsItsOwnText) {
    // Differs from the default of 30, so the two gem texts prove that the amount comes from the
    // record.
    TheDataManager::THE_PLAYER_DATA().iGemFormWatchingAds = 25;
    const struct {
        NoteID note;
        std::string text;
    } cases[] = {
        {NoteID::NotEnoughtCoin, "Not enough coins!\nGo to shop?"},
        {NoteID::NotEnoughtGem, "Not enough gems!\nGo to shop?"},
        {NoteID::WatchAdsToGetFreeGem, "Watch Ad to get +25 GEMS now!"},
        {NoteID::GetFreeGem, "Perfect! You get 25 GEMS!"},
        {NoteID::Need3StarToUnlock, "Earn 3 stars in easier mode to unlock this!"},
        {NoteID::RewardedVideo, "Congratulations, you got the gift!"},
        {NoteID::ResetGame, "You will lose all data. \n Are you sure?"},
        {NoteID::TowerIsReady, "This Tower is ready to use!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Note& note = Show(c.note);
        EXPECT_TRUE(Note::IsShowing());
        EXPECT_EQ(note.txtContent->text(), c.text);
        harness_.Click(*note.buBack);
        EXPECT_FALSE(Note::IsShowing());
    }
    // The overload that takes a string shows free text and marks the notice as AddContent.
    Note::ShowPopupNote(std::string("Archers shoot\nfast."));
    EXPECT_EQ(Note::eNote(), NoteID::AddContent);
    EXPECT_EQ(Note::Instance()->txtContent->text(), "Archers shoot\nfast.");
}

TEST_F(NoteTest, ANoticeShownOverAnotherReplacesItsText) {
    Show(NoteID::TowerIsReady);
    Note& note = Show(NoteID::NotEnoughtGem);
    EXPECT_EQ(note.txtContent->text(), "Not enough gems!\nGo to shop?");
}

TEST_F(NoteTest, EachOkActionEndsByHidingTheNotice) {
    // Where opensShop is false the panel is a filler that the loop does not compare.
    const struct {
        NoteID note;
        bool opensShop;
        game::ShopPanel panel;
    } cases[] = {
        {NoteID::NotEnoughtCoin, true, game::ShopPanel::Coins},
        {NoteID::NotEnoughtGem, true, game::ShopPanel::Gems},
        {NoteID::WatchAdsToGetFreeGem, false, {}},
        {NoteID::GetFreeGem, false, {}},
        {NoteID::Need3StarToUnlock, false, {}},
        {NoteID::RewardedVideo, false, {}},
        {NoteID::TowerIsReady, false, {}},
        {NoteID::AddContent, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.note));
        // Clears what the previous case left open, such as the shop, which would otherwise count
        // as opened by this one.
        TheUIManager::HideAllPopup();
        // No case expects Towers, so a panel left unchanged by OK cannot pass as the right choice.
        game::ShopChoice::CHOOSE_PANEL() = game::ShopPanel::Towers;
        // Opened under the notice so that one loop shows both sides: OK on the RewardedVideo
        // notice closes this popup, and OK on the others leaves it open.
        TheUIManager::ShowPopup(PopupID::RewardedVideo);
        harness_.Click(*Show(c.note).buOk);
        EXPECT_FALSE(Note::IsShowing());
        EXPECT_EQ(TheUIManager::IsShowing(PopupID::Shop), c.opensShop);
        if (c.opensShop) {
            EXPECT_EQ(game::ShopChoice::CHOOSE_PANEL(), c.panel);
        }
        EXPECT_EQ(TheUIManager::IsShowing(PopupID::RewardedVideo), c.note != NoteID::RewardedVideo);
    }
}

TEST_F(NoteTest, TheFreeGemsArePaidAndSavedHoweverTheNoticeCloses) {
    engine::GameObject& watcher = engine::GameObject::Create("watcher");
    auto& counter = watcher.AddComponent<UpdateCounter>();
    game::TheEventManager::RegisterEvent(game::EventID::UPDATE_BOARD_INFO,
                                         game::MakeHandler(&counter, &UpdateCounter::OnUpdate));
    // Later checks are relative to this start: one reward after Back, two after OK, three after
    // the popups are hidden together.
    const int start = Gems();
    const int reward = TheDataManager::THE_PLAYER_DATA().iGemFormWatchingAds;

    harness_.Click(*Show(NoteID::GetFreeGem).buBack);
    EXPECT_EQ(Gems(), start + reward);
    EXPECT_EQ(SavedGems(), start + reward);
    // One payment raises the board update once, so the displays are not refreshed twice.
    EXPECT_EQ(counter.updates, 1);

    harness_.Click(*Show(NoteID::GetFreeGem).buOk);
    EXPECT_EQ(Gems(), start + 2 * reward);

    Show(NoteID::GetFreeGem);
    // This way of closing presses no button, so the payment must hang on the hiding itself. The
    // live amount changes at once; the saved one is checked after the next frame.
    TheUIManager::HideAllPopup();  // as a scene change does
    EXPECT_EQ(Gems(), start + 3 * reward);
    harness_.Frames(1);  // the frame's save point
    EXPECT_EQ(SavedGems(), start + 3 * reward);

    harness_.Click(*Show(NoteID::TowerIsReady).buBack);
    EXPECT_EQ(Gems(), start + 3 * reward) << "only the free-gem notice pays";
}

TEST_F(NoteTest, ResetOkStartsTheGameOverFromANewRecord) {
    // A value unlike the default is stored first; without it the comparisons below would pass even
    // if nothing had been reset.
    TheDataManager::THE_PLAYER_DATA().iPlayerGem = 999;
    TheDataManager::Instance()->SerialzerPlayerData();
    harness_.Click(*Show(NoteID::ResetGame).buOk);
    // The reset goes through a scene change, which needs time to finish before the record and the
    // scene name are read.
    harness_.Advance(1.0f);  // the scene change to the menu
    EXPECT_FALSE(Note::IsShowing());
    EXPECT_EQ(Gems(), game::ThePlayerData{}.iPlayerGem);
    EXPECT_EQ(SavedGems(), game::ThePlayerData{}.iPlayerGem);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
}

}  // namespace
