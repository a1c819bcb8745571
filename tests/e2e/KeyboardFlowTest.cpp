// The keyboard as a player uses it: the back key goes back one step on every screen,
// and the battle's keys do what the taps on the same controls do. A window that loses
// the focus pauses the battle. The battle is the workshop fixture of fixtures/Levels.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/io/Application.h"
#include "engine/io/Calendar.h"
#include "engine/ui/Text.h"
#include "game/battle/TheLevel.h"
#include "game/config/TheDataManager.h"
#include "game/hud/BattleKeys.h"
#include "game/services/AdProvider.h"
#include "game/services/AdsManager.h"
#include "game/towers/BuyTowerButton.h"
#include "game/towers/TheButtonTower.h"
#include "game/ui/Note.h"
#include "game/ui/TheUIManager.h"
#include "support/Battles.h"
#include "support/Harness.h"

namespace {

using engine::KeyCode;
using game::PopupID;
using game::TheUIManager;
using testing_support::kSceneChangeSeconds;
using testing_support::kSlideSeconds;
using SCENE = game::TheEnumManager::SCENE;
using TOWER = game::TheEnumManager::TOWER;

// 1000 coins, 6 waves along y = 0, its mark at (-7.5, 0), a placement at (0, 1.6).
constexpr int kWorkshop = 5;

class KeyboardFlowTest : public ::testing::Test {
protected:
    // The quit request is reached through static calls, not through the harness, so it could
    // outlive a test. It is cleared both here and in the destructor so that no test sees another's
    // request.
    KeyboardFlowTest() {
        engine::Application::ClearQuitRequest();
        harness_.LoadScene("Menu");
        harness_.Frames(1);
        harness_.TakeTodaysGift();
    }
    ~KeyboardFlowTest() override { engine::Application::ClearQuitRequest(); }

    // Expects the menu to have run already, as the constructor ensures. The archer is unlocked
    // first so that the first buy card can be bought with a key.
    void StartBattle() {
        game::TheDataManager::THE_PLAYER_DATA().SetUnlockTower(TOWER::tower_archer, true);
        testing_support::OpenBattle(harness_, kWorkshop);
        harness_.Frames(1);
    }
    static bool Showing(PopupID popup) { return TheUIManager::IsShowing(popup); }

    // Declared before harness_ because the harness is built right after it and needs the fixture
    // levels in place.
    testing_support::FixturesFirst fixtures_{std::filesystem::path(__FILE__).parent_path() /
                                             "fixtures"};
    testing_support::Harness harness_;
};

TEST_F(KeyboardFlowTest, TheBackKeyClosesTheTopPopupFirstAndAsksToQuitOnTheMenu) {
    // Two popups are stacked, the settings and then AboutUs above them, so that each key press can
    // be seen to remove only the top one.
    harness_.Click(harness_.ButtonNamed("buSetting"));
    harness_.Click(harness_.ButtonNamed("buInfo"));
    ASSERT_TRUE(Showing(PopupID::AboutUs));

    harness_.KeyUpEscape();
    EXPECT_FALSE(Showing(PopupID::AboutUs));
    EXPECT_TRUE(Showing(PopupID::Setting)) << "one step back at a time";
    harness_.KeyUpEscape();
    EXPECT_FALSE(Showing(PopupID::Setting));

    harness_.KeyUpEscape();
    EXPECT_TRUE(Showing(PopupID::Quit));
    harness_.KeyUpEscape();  // Quit's own "No"
    EXPECT_FALSE(Showing(PopupID::Quit));
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(KeyboardFlowTest, TheBackKeyLeadsFromEveryOtherScreenToTheMenu) {
    // Each round starts and ends on the menu, which is what makes the next button available to
    // click.
    for (const char* button : {"buStart", "buUpgrade", "buBook"}) {
        SCOPED_TRACE(button);
        harness_.Click(harness_.ButtonNamed(button));
        harness_.Advance(kSceneChangeSeconds);
        // Makes sure the menu was really left. Without this, a button that did nothing would let
        // the check for the return pass.
        ASSERT_FALSE(TheUIManager::isLoadingScene(SCENE::Menu));
        // Cleared after the screen has been reached, so the first sound in the list is the one the
        // back key makes. The list is asserted non-empty below because front() on an empty vector
        // is undefined.
        harness_.ClearSounds();
        harness_.KeyUpEscape();
        harness_.Advance(kSceneChangeSeconds);
        EXPECT_TRUE(TheUIManager::isLoadingScene(SCENE::Menu));
        EXPECT_FALSE(Showing(PopupID::Quit));
        ASSERT_FALSE(harness_.soundsPlayed().empty());
        EXPECT_EQ(harness_.soundsPlayed().front(), "Audio/ui_click_back");
    }
}

TEST_F(KeyboardFlowTest, InABattleEscapeAndPPauseBehindTheSettingsAndResume) {
    StartBattle();
    // Either key has to do both halves: the first press opens the settings and stops time at 0,
    // the second closes them and brings it back to 1.
    for (const KeyCode pause : {KeyCode::Escape, KeyCode::P}) {
        SCOPED_TRACE(pause == KeyCode::P ? "P" : "Escape");
        harness_.KeyUp(pause);
        EXPECT_TRUE(Showing(PopupID::Setting));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
        harness_.KeyUp(pause);
        EXPECT_FALSE(Showing(PopupID::Setting));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

TEST_F(KeyboardFlowTest, SpaceCallsTheWaveWhileItsMarkShowsAndFTogglesTheSpeed) {
    StartBattle();
    game::TheLevel& level = testing_support::RunningLevel();
    const std::int32_t waveBefore = level.iCurrentWave;
    harness_.KeyUp(KeyCode::Space);
    // Waits as long as a called wave needs to set out. Checking right after the key would pass
    // even if the key had wrongly called one.
    harness_.Advance(game::TheLevel::kWaveStartDelay + 0.1f);
    EXPECT_EQ(level.iCurrentWave, waveBefore) << "no mark shows yet: nothing to call";

    // Now the first wave's mark is up, so the same key that did nothing before must call the wave.
    harness_.Advance(game::TheLevel::kFirstWaveDelay + 0.1f);
    harness_.KeyUp(KeyCode::Space);
    harness_.Advance(game::TheLevel::kWaveStartDelay + 0.1f);
    EXPECT_EQ(harness_.FindNamed("WaveBoard")->GetComponentInChildren<engine::Text>()->text(),
              "WAVE:    1/6");

    harness_.KeyUp(KeyCode::F);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    harness_.KeyUp(KeyCode::F);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(KeyboardFlowTest, NumberKeysBuyTheCardsOfAnOpenBuyBoardAsTapsDo) {
    StartBattle();
    const std::int32_t coins = testing_support::BattleCoins();
    game::TheButtonTower& board = testing_support::PlacementBoard();
    // The key is pressed before any placement has been tapped, so the coins must stay as they are.
    harness_.KeyUp(KeyCode::Digit1);
    EXPECT_EQ(testing_support::BattleCoins(), coins) << "no board open: nothing to buy";

    harness_.TapWorld(0.0f, 1.6f);
    harness_.Advance(kSlideSeconds);
    // The first card of a kind a new player has not unlocked.
    std::size_t locked = 0;
    // Stops at the first locked card. If every card were unlocked, at() would throw past the end
    // and fail the test instead of reading out of bounds.
    while (board.LIST_BUTTON_BUY_TOWER.at(locked).buButtonBuyTower->Unlocked()) {
        ++locked;
    }
    // Only the first kCardKeys cards have a number key, so a locked card further along could not
    // be tested this way.
    ASSERT_LT(locked, static_cast<std::size_t>(game::BattleKeys::kCardKeys));
    // Relies on the digit key codes being consecutive: index 2, the third card, gives Digit1 + 2,
    // which is Digit3.
    harness_.KeyUp(static_cast<KeyCode>(static_cast<int>(KeyCode::Digit1) + locked));
    ASSERT_TRUE(game::Note::IsShowing()) << "answered as a tap on the locked card is";
    EXPECT_EQ(game::Note::Instance()->txtContent->text(),
              board.LIST_BUTTON_BUY_TOWER.at(locked)._myTowerData.UnlockText());
    // The notice from the locked card is still open. The first card could be bought, so only the
    // notice can be what stops this key.
    harness_.KeyUp(KeyCode::Digit1);
    EXPECT_EQ(testing_support::BattleCoins(), coins) << "no key acts under a notice";
    harness_.Click(*game::Note::Instance()->buOk);

    // With the notice dismissed, the key that was just ignored now buys. The price comes from the
    // card's own data, so a change in the table does not break the check.
    const game::TheButtonTower::CONFIG_BUTTON& first = board.LIST_BUTTON_BUY_TOWER.at(0);
    ASSERT_TRUE(first.buButtonBuyTower->Unlocked());
    harness_.KeyUp(KeyCode::Digit1);
    EXPECT_EQ(testing_support::BattleCoins(), coins - first._myTowerData.iPriceToBuy);
}

// Records what the advertisement adapter forwards of the application's pause.
class PauseProvider : public game::AdProvider {
public:
    // The provider is handed over to the ads manager, so the test keeps no hold on it. Writing
    // into the caller's vector by reference is how the recorded calls get back to the test.
    explicit PauseProvider(std::vector<bool>& pauses) : pauses_(pauses) {}
    void ValidateIntegration() override {}
    void Init(const std::string&, const std::vector<game::AdUnit>&) override {}
    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override {}
    void LoadRewardedVideo() override {}
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowRewardedVideo() override {}
    void OnApplicationPause(bool paused) override { pauses_.push_back(paused); }

private:
    std::vector<bool>& pauses_;
};

TEST_F(KeyboardFlowTest, ALostFocusPausesTheBattleBehindTheSettingsAndTellsTheAds) {
    std::vector<bool> pauses;
    game::AdsManager::Instance().UseProvider(std::make_unique<PauseProvider>(pauses));
    // On the menu no popup opens, but the pause is still passed on to the provider and forms the
    // first entry of the list checked at the end.
    harness_.LoseFocus();
    EXPECT_FALSE(Showing(PopupID::Setting)) << "the menu has nothing to pause";

    StartBattle();
    harness_.Advance(game::TheLevel::kFirstWaveDelay + 0.1f);
    harness_.LoseFocus();
    EXPECT_TRUE(Showing(PopupID::Setting));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    harness_.LoseFocus();  // again, while paused: nothing more opens
    // Regaining the focus reports the end of the pause to the provider but must leave the settings
    // open.
    harness_.platform().QueueFocus(true);
    harness_.Frames(1);
    EXPECT_TRUE(Showing(PopupID::Setting)) << "the player resumes, not the window";
    // In order: focus lost on the menu, lost in the battle, lost again while paused, then
    // regained. The repeated loss opens nothing new but is still forwarded.
    EXPECT_EQ(pauses, (std::vector<bool>{true, true, true, false}));
}

}  // namespace
