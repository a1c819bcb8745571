/*
 * Walks through the main menu by its buttons and the back key, and checks the scenes, popups,
 * sounds, stored preferences and quit request that result. SetUp loads the Menu scene for each
 * test, and popups are then opened by clicking or directly through TheUIManager. PopupController
 * reaches the controller component on a popup, so a test can press its buttons and read its
 * labels. The quit request and the check-in hooks are static and outlive the scene, so the fixture
 * resets them around the tests.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/io/Calendar.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/SceneNames.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/scenes/MainCode_Menu.h"
#include "game/screens/Rate.h"
#include "game/screens/Setting.h"
#include "game/services/TheMusic.h"
#include "game/services/TheSound.h"
#include "game/ui/Note.h"
#include "game/ui/ShopPanel.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"
#include "support/FakeLinkOpener.h"
#include "support/Harness.h"

namespace {

using engine::PlayerPrefs;
using game::MainCode_Menu;
using game::PopupID;
using game::TheUIManager;
using SCENE = game::TheEnumManager::SCENE;

// A minimal listener: registered as an event handler, it counts how often the event reaches it,
// which shows repeated events that a plain flag would hide.
class OpenCounter : public engine::Component {
public:
    void OnOpen() { ++opened; }
    int opened = 0;
};

class MenuFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The request is process-wide. Without clearing it here and in TearDown, the test that
        // confirms quitting would leave it set for whichever test runs next.
        engine::Application::ClearQuitRequest();
        harness_.LoadScene("Menu");
        harness_.Frames(1);
        harness_.TakeTodaysGift();
    }
    void TearDown() override {
        engine::Application::ClearQuitRequest();
        // The check-in test stores lambdas here that refer to its own local variables, so they
        // must not remain once that test has ended.
        MainCode_Menu::CHECK_IN() = {};
    }

    template <class T>
    T& PopupController(PopupID popup) {
        // Neither the popup nor the component is checked for null, so T must be the controller
        // that sits on this popup's own object.
        return *game::ThePopupManager::Instance()->GetPopUp(popup)->GetComponent<T>();
    }

    testing_support::Harness harness_;
};

TEST_F(MenuFlowTest, TheMenuRunsAt60FramesAndKeepsTheScreenAwake) {
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_TRUE(engine::Application::keepScreenOn());
}

TEST_F(MenuFlowTest, EachSceneButtonOpensItsScene) {
    const struct {
        const char* button;
        SCENE scene;
    } cases[] = {
        {"buStart", SCENE::LevelSelection},
        {"buUpgrade", SCENE::Upgrade},
        {"buBook", SCENE::Encyclopedia},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        harness_.ClearSounds();
        harness_.Click(harness_.ButtonNamed(c.button));
        EXPECT_EQ(harness_.soundsPlayed(), std::vector<std::string>{"Audio/ui_click_next"});
        // Waits until the scene is reported instead of for a fixed time, and gives up after two
        // seconds.
        EXPECT_TRUE(
            harness_.AdvanceUntil([&] { return TheUIManager::isLoadingScene(c.scene); }, 2.0f));
        // Goes back by a direct call, so the loop needs no knowledge of how each scene is left.
        // The return is asserted fatally because the next case looks for its button in the menu.
        TheUIManager::Instance()->LoadScene(SCENE::Menu, true);
        ASSERT_TRUE(
            harness_.AdvanceUntil([] { return TheUIManager::isLoadingScene(SCENE::Menu); }, 2.0f));
        harness_.Advance(0.5f);  // the cover fades away
    }
}

TEST_F(MenuFlowTest, ThePopupButtonsOpenTheShopTheGiftsAndTheSettings) {
    // Sets another panel beforehand, so PowerUps below can only be the choice made by buShop and
    // not a value that was already there.
    game::ShopChoice::CHOOSE_PANEL() = game::ShopPanel::Gems;
    harness_.Click(harness_.ButtonNamed("buShop"));
    EXPECT_TRUE(TheUIManager::IsShowing(PopupID::Shop));
    EXPECT_EQ(game::ShopChoice::CHOOSE_PANEL(), game::ShopPanel::PowerUps);
    TheUIManager::HideAllPopup();

    harness_.Click(harness_.ButtonNamed("dailyRewards"));
    EXPECT_TRUE(TheUIManager::IsShowing(PopupID::CheckIn));
    TheUIManager::HideAllPopup();

    harness_.Click(harness_.ButtonNamed("buSetting"));
    EXPECT_TRUE(TheUIManager::IsShowing(PopupID::Setting));
}

TEST_F(MenuFlowTest, TheBackKeyShowsQuitAndClosesItAgain) {
    engine::GameObject& watcher = engine::GameObject::Create("watcher");
    auto& counter = watcher.AddComponent<OpenCounter>();
    game::TheEventManager::RegisterEvent(game::EventID::OPEN_UI_POPUP,
                                         game::MakeHandler(&counter, &OpenCounter::OnOpen));
    harness_.ClearSounds();
    harness_.KeyUpEscape();
    EXPECT_TRUE(TheUIManager::IsShowing(PopupID::Quit));
    EXPECT_EQ(harness_.soundsPlayed(), std::vector<std::string>{"Audio/ui_click_next"});
    // Exactly one event must arrive for one opening; a popup announced twice would give 2 here
    // even though it looks right on screen.
    EXPECT_EQ(counter.opened, 1);
    // The same key now closes the popup. It must not be taken as a confirmation, hence the check
    // that no quit was requested.
    harness_.KeyUpEscape();
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::Quit));
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(MenuFlowTest, QuitOkQuitsHalfASecondLaterEvenWithTheGameClockStopped) {
    harness_.KeyUpEscape();
    // With a time scale of 0 a delay measured in game time would never end, so the quit can only
    // happen if its wait runs on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    harness_.Click(harness_.ButtonNamed("buOk"));
    // The two waits bracket the half second: nothing yet at 0.4 s, and the request is there at 0.4
    // + 0.15 = 0.55 s.
    harness_.Advance(0.4f);
    EXPECT_FALSE(engine::Application::quitRequested());
    harness_.Advance(0.15f);
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(engine::Application::exitStatus(), 0);
}

TEST_F(MenuFlowTest, TheSwitchesFlipTheirLooksAndAreStoredAsMusicAndSound) {
    harness_.Click(harness_.ButtonNamed("buSetting"));
    auto& setting = PopupController<game::Setting>(PopupID::Setting);
    // Child 0 is the muted look and child 1 the other one. Both are tested, so a button showing
    // the two at once, or neither, does not pass as muted.
    const auto looksMuted = [](const engine::Button& button) {
        return button.transform().GetChild(0)->gameObject().activeSelf() &&
               !button.transform().GetChild(1)->gameObject().activeSelf();
    };
    EXPECT_FALSE(looksMuted(*setting.buMusic));
    EXPECT_FALSE(looksMuted(*setting.buSound));

    harness_.Click(*setting.buMusic);
    EXPECT_TRUE(game::TheMusic::Instance()->Mute());
    EXPECT_TRUE(looksMuted(*setting.buMusic));
    // The sound switch must stay as it was, which shows that the two settings are independent.
    EXPECT_FALSE(looksMuted(*setting.buSound));
    EXPECT_EQ(PlayerPrefs::GetString("music"), "mute");

    harness_.Click(*setting.buSound);
    EXPECT_TRUE(game::TheSound::Instance()->Mute());
    EXPECT_TRUE(looksMuted(*setting.buSound));
    EXPECT_EQ(PlayerPrefs::GetString("sound"), "mute");

    // A second click reverses the first. The preference is then stored as "no" and not removed, so
    // the key still exists after unmuting.
    harness_.Click(*setting.buMusic);
    EXPECT_EQ(PlayerPrefs::GetString("music"), "no");
    EXPECT_FALSE(looksMuted(*setting.buMusic));
}

TEST_F(MenuFlowTest, ReplayIsDimmedAndDoesNothingOutsideTheBattle) {
    harness_.Click(harness_.ButtonNamed("buSetting"));
    auto& setting = PopupController<game::Setting>(PopupID::Setting);
    EXPECT_EQ(setting.buReplay->gameObject().GetComponent<engine::Image>()->color(),
              game::Setting::kReplayDim);
    EXPECT_EQ(setting.txtReplay->color(), game::Setting::kReplayLabelDim);
    harness_.Click(*setting.buReplay);
    // Waits a full second, so that a scene change wrongly started by the click would have time to
    // show.
    harness_.Advance(1.0f);
    EXPECT_TRUE(TheUIManager::isLoadingScene(SCENE::Menu));
    EXPECT_TRUE(TheUIManager::IsShowing(PopupID::Setting));

    // A button of the same popup that does work outside the battle, so the lack of reaction above
    // belongs to replay and not to the popup as a whole.
    harness_.Click(*setting.buLevelSelection);
    EXPECT_TRUE(harness_.AdvanceUntil(
        [] { return TheUIManager::isLoadingScene(SCENE::LevelSelection); }, 2.0f));
}

TEST_F(MenuFlowTest, ReplayIsLitInTheBattleAndReloadsIt) {
    TheUIManager::Instance()->LoadScene(SCENE::Gameplay, false);
    ASSERT_TRUE(
        harness_.AdvanceUntil([] { return TheUIManager::isLoadingScene(SCENE::Gameplay); }, 2.0f));
    // The popup is opened after Gameplay is the current scene, because the look of the replay
    // button depends on where the settings are shown.
    TheUIManager::ShowPopup(PopupID::Setting);
    auto& setting = PopupController<game::Setting>(PopupID::Setting);
    EXPECT_EQ(setting.buReplay->gameObject().GetComponent<engine::Image>()->color(),
              game::Setting::kReplayLit);
    EXPECT_EQ(setting.txtReplay->color(), game::Setting::kReplayLabelLit);
    harness_.Click(*setting.buReplay);
    harness_.Advance(1.0f);
    // The scene is Gameplay with or without a reload, so this check alone proves little; the
    // closed popup below is what shows that the click had an effect.
    EXPECT_TRUE(TheUIManager::isLoadingScene(SCENE::Gameplay));
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::Setting)) << "the reload closed the popup";
}

TEST_F(MenuFlowTest, TheRatingDialogueLeadsToFeedbackOrToTheStore) {
    // No then yes: the bug-report e-mail, and no "like".
    TheUIManager::ShowPopup(PopupID::Rate);
    // This reference is used again after the popup has been closed and reopened, so the test
    // relies on the same popup object being shown both times.
    auto& rate = PopupController<game::Rate>(PopupID::Rate);
    EXPECT_EQ(rate.txtContent->text(), "Enjoying this game?");
    harness_.Click(*rate.buNot);
    EXPECT_EQ(rate.txtContent->text(), "Would you mind giving us some feedback?");
    harness_.Click(*rate.buYes);
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::Rate));
    // The dialogue also closes on this path, so the absent key is what tells feedback apart from a
    // rating.
    EXPECT_FALSE(PlayerPrefs::HasKey("like"));

    // Reopened, it starts over; yes twice records "like" and closes.
    TheUIManager::ShowPopup(PopupID::Rate);
    // The first round ended on the feedback question. Showing the popup again must put it back to
    // the first question, or the next yes would follow the wrong branch.
    EXPECT_EQ(rate.eTyle, game::Rate::TYLE::EnjoyingThisGame);
    harness_.Click(*rate.buYes);
    EXPECT_EQ(rate.txtContent->text(), "How about a rating on store, then?");
    harness_.Click(*rate.buYes);
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::Rate));
    EXPECT_EQ(PlayerPrefs::GetString("like"), "done");
}

TEST_F(MenuFlowTest, AboutUsShowsTheVersionAndOffersTheResetBehindANotice) {
    // buInfo is pressed after buSetting because it is reached through the settings popup.
    harness_.Click(harness_.ButtonNamed("buSetting"));
    harness_.Click(harness_.ButtonNamed("buInfo"));
    ASSERT_TRUE(TheUIManager::IsShowing(PopupID::AboutUs));
    const engine::GameObject* version = harness_.FindNamed("txtVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->GetComponent<engine::Text>()->text(),
              "Version " + std::string(engine::Application::version()));
    harness_.Click(harness_.ButtonNamed("buResetGame"));
    // The button only raises the notice; eNote tells which question is being asked, and the reset
    // itself waits for that notice's buOk.
    EXPECT_TRUE(game::Note::IsShowing());
    EXPECT_EQ(game::Note::eNote(), game::NoteID::ResetGame);
}

// The reset is asked from a popup over a popup; the new menu comes through the usual
// scene change, which closes them all.
TEST_F(MenuFlowTest, AConfirmedResetStartsOverOnAMenuWithNoPopupLeftOpen) {
    // Any amount other than the starting one would do. The check below compares with a
    // default-constructed ThePlayerData, so it holds if the starting gems are changed.
    game::TheDataManager::THE_PLAYER_DATA().iPlayerGem = 999;
    harness_.Frames(1);  // saved, so there is a file to reset
    harness_.Click(harness_.ButtonNamed("buSetting"));
    harness_.Click(harness_.ButtonNamed("buInfo"));
    harness_.Click(harness_.ButtonNamed("buResetGame"));
    harness_.Click(*game::Note::Instance()->buOk);
    harness_.Advance(1.5f);

    EXPECT_TRUE(TheUIManager::isLoadingScene(SCENE::Menu));
    EXPECT_EQ(game::TheDataManager::THE_PLAYER_DATA().iPlayerGem, game::ThePlayerData{}.iPlayerGem);
    for (const PopupID popup : {PopupID::Setting, PopupID::AboutUs, PopupID::Note}) {
        EXPECT_FALSE(TheUIManager::IsShowing(popup)) << game::ToString(popup);
    }
    harness_.Click(harness_.ButtonNamed("buSetting"));
    EXPECT_TRUE(TheUIManager::IsShowing(PopupID::Setting)) << "the new menu takes taps";
}

// Without a program to open links, each link button says so instead of doing nothing.
TEST_F(MenuFlowTest, LinkButtonsSayWhenTheLinkCannotBeOpened) {
    const testing_support::FakeLinkOpener noOpener(harness_.dataFolder(), false);
    // Each row is a path of taps from the bare menu: the last name is the link button, and those
    // before it open the popups that hold it.
    const std::vector<std::vector<std::string>> taps = {
        {"buSetting", "buFacebook"},
        {"buSetting", "buRateUs"},
        {"buSetting", "buBugReport"},
        {"buSetting", "buInfo", "buMoreGame"},
    };
    for (const std::vector<std::string>& path : taps) {
        SCOPED_TRACE(path.back());
        TheUIManager::HideAllPopup();
        for (const std::string& button : path) {
            // Cleared before each tap, so after the loop the record holds the sounds of the link
            // button only and not those of the popups opened on the way.
            harness_.ClearSounds();
            harness_.Click(harness_.ButtonNamed(button));
        }
        // The refusal, then the notice opening.
        EXPECT_EQ(harness_.soundsPlayed(),
                  (std::vector<std::string>{"Audio/ui_can_not", "Audio/ui_click_next"}));
        ASSERT_TRUE(game::Note::IsShowing());
        EXPECT_EQ(game::Note::Instance()->txtContent->text(), "Could not open the link");
        // Closes the notice alone; the settings popup beneath is dealt with by HideAllPopup at the
        // start of the next path.
        harness_.Click(*game::Note::Instance()->buOk);
        EXPECT_FALSE(game::Note::IsShowing());
    }
}

TEST_F(MenuFlowTest, TheCheckInIsOfferedOnlyWhenAGiftWaits) {
    const struct {
        bool controllerWants;
        int received;
        bool offered;
    } cases[] = {{true, 0, true}, {true, 7, false}, {false, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.received);
        TheUIManager::HideAllPopup();
        // The first lambda refers to the loop's current case, so the hooks are replaced in every
        // round and emptied after the loop, before the menu is loaded again.
        MainCode_Menu::CHECK_IN() = {[&] { return c.controllerWants; }, [] { return 7; }};
        game::TheDataManager::THE_PLAYER_DATA().iNumberOfGiftsReceived = c.received;
        // The scene is loaded after the hooks and the gift count are in place, so that the new
        // menu decides with this case's values.
        harness_.LoadScene("Menu");
        harness_.Advance(0.9f);
        EXPECT_FALSE(TheUIManager::IsShowing(PopupID::CheckIn));
        // The offer falls between 0.9 s and 1.1 s after loading. The check before this step shows
        // that it does not come early.
        harness_.Advance(0.2f);
        EXPECT_EQ(TheUIManager::IsShowing(PopupID::CheckIn), c.offered);
    }
    // Without a check-in screen the menu never offers it.
    TheUIManager::HideAllPopup();
    MainCode_Menu::CHECK_IN() = {};
    harness_.LoadScene("Menu");
    // Well past the roughly one second at which an offer appeared above, so its absence is not a
    // matter of timing.
    harness_.Advance(2.0f);
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::CheckIn));
}

TEST_F(MenuFlowTest, PopupsOpenedInTheMenuFeedTheAccessSequence) {
    // Opens the popups in the order the manager's own sequence gives, without closing one before
    // the next. The checks after the loop look at the state left by the whole run, not by single
    // steps.
    for (const PopupID popup : game::ThePopupManager::kAccessSequence) {
        TheUIManager::ShowPopup(popup);
    }
    EXPECT_TRUE(TheUIManager::IsShowing(PopupID::AboutUs));
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::CheckIn));
}

}  // namespace
