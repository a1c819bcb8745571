/*
 * Drives the menu scenes by button clicks and direct scene loads, and checks what a scene change
 * leaves behind. Each test starts in a freshly loaded Menu scene, sets up some state such as open
 * popups or a changed time scale, starts a change and lets simulated time run before looking
 * again. A change takes effect in stages: the time scale is reset at once, while the new scene and
 * the closing of popups come later, behind the cover. Checks made right after a load therefore see
 * the old scene, and those made after the full wait see the new one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/config/SceneNames.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/Loading.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"
#include "support/Harness.h"

namespace {

using game::PopupID;
using game::TheUIManager;
using SCENE = game::TheEnumManager::SCENE;

class CloseCounter : public engine::Component {
public:
    void OnClose() { ++closed; }
    int closed = 0;
};

class SceneFlowTest : public ::testing::Test {
protected:
    void SetUp() override { harness_.LoadScene("Menu"); }

    // Long enough for the cover, the load and the uncover.
    void WaitForTheSceneChange() { harness_.Advance(0.9f); }

    testing_support::Harness harness_;
};

TEST_F(SceneFlowTest, TheMenuLeadsToTheLevelMapAndItsBackButtonReturns) {
    harness_.ClearSounds();
    harness_.Click(harness_.ButtonNamed("buStart"));
    // The sounds were cleared just before the click, so the exact comparison also fails if the
    // click plays a second sound.
    EXPECT_EQ(harness_.soundsPlayed(), std::vector<std::string>{"Audio/ui_click_next"});
    EXPECT_TRUE(game::Loading::Instance()->isCovering());
    WaitForTheSceneChange();
    EXPECT_TRUE(TheUIManager::isLoadingScene(SCENE::LevelSelection));
    EXPECT_FALSE(game::Loading::Instance()->isCovering());

    harness_.ClearSounds();
    harness_.Click(harness_.ButtonNamed("buBack"));
    EXPECT_EQ(harness_.soundsPlayed(), std::vector<std::string>{"Audio/ui_click_back"});
    WaitForTheSceneChange();
    EXPECT_TRUE(TheUIManager::isLoadingScene(SCENE::Menu));
}

// Each pass relies on the one before it: the back button has returned to Menu, so the next screen
// is again loaded from there.
TEST_F(SceneFlowTest, EveryLaterScreenHasAWayBackToTheMenu) {
    for (const SCENE scene : {SCENE::LevelSelection, SCENE::Upgrade, SCENE::Encyclopedia}) {
        SCOPED_TRACE(game::ToString(scene));
        TheUIManager::Instance()->LoadScene(scene, false);
        WaitForTheSceneChange();
        ASSERT_TRUE(TheUIManager::isLoadingScene(scene));
        harness_.Click(harness_.ButtonNamed("buBack"));
        WaitForTheSceneChange();
        EXPECT_TRUE(TheUIManager::isLoadingScene(SCENE::Menu));
    }
}

TEST_F(SceneFlowTest, ASceneChangeResetsDoubleSpeedAndClosesPopupsWithoutEvents) {
    engine::GameObject& watcher = engine::GameObject::Create("counter");
    // The listener must outlive the Menu scene. Otherwise it would be gone when the change closes
    // the popups, and a count of zero would prove nothing.
    engine::DontDestroyOnLoad(watcher);
    auto& counter = watcher.AddComponent<CloseCounter>();
    game::TheEventManager::RegisterEvent(game::EventID::CLOSE_UI_POPUP,
                                         game::MakeHandler(&counter, &CloseCounter::OnClose));
    TheUIManager::ShowPopup(PopupID::Setting);
    TheUIManager::ShowPopup(PopupID::Shop);
    engine::Time::SetTimeScale(2.0f);

    TheUIManager::Instance()->LoadScene(SCENE::LevelSelection, false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Half of the 0.9 seconds a full change is given: the old scene and its popups are still in
    // place.
    harness_.Advance(0.45f);
    EXPECT_TRUE(TheUIManager::isLoadingScene(SCENE::Menu)) << "the scene loads behind the cover";
    EXPECT_TRUE(game::ThePopupManager::Instance()->IsShowing());

    WaitForTheSceneChange();
    EXPECT_TRUE(TheUIManager::isLoadingScene(SCENE::LevelSelection));
    EXPECT_FALSE(game::ThePopupManager::Instance()->IsShowing());
    // Two popups were open and both went away, yet the handler never ran.
    EXPECT_EQ(counter.closed, 0);
}

TEST_F(SceneFlowTest, ASceneChangeFromAPausedBattleStillCompletes) {
    engine::Time::SetTimeScale(0.0f);
    TheUIManager::ShowPopup(PopupID::Setting);
    // The change itself sets the scale back to 1; pausing again mid-way must not stall it.
    TheUIManager::Instance()->LoadScene(SCENE::Upgrade, false);
    engine::Time::SetTimeScale(0.0f);
    // These 0.9 seconds pass at scale 0, so the change completes only if its progress does not
    // depend on scaled time.
    WaitForTheSceneChange();
    EXPECT_TRUE(TheUIManager::isLoadingScene(SCENE::Upgrade));
    EXPECT_FALSE(game::Loading::Instance()->isCovering());
}

}  // namespace
