// The whole loop a new player plays, by clicks and taps only: the menu, the level
// map, level 1, its difficulty, the shipped battle won with towers, the victory, and
// back on the map with the next level open; then the game started again over the
// same data folder shows the same map.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/TheLevel.h"
#include "game/config/PlayerDataFile.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/TheGameStatusManager.h"
#include "game/progression/ButtonLevel.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"
#include "support/BattlePlayer.h"
#include "support/Harness.h"
#include "support/RestartableGame.h"

namespace {

using game::PopupID;
using game::TheUIManager;
using testing_support::kSceneChangeSeconds;
using testing_support::kSlideSeconds;
using DIFFICUFT = game::TheEnumManager::DIFFICUFT;
using GAME_STATUS = game::TheGameStatusManager::GAME_STATUS;
using SCENE = game::TheEnumManager::SCENE;

// Gives -1 when there is no level, so that a failure message can tell that case from a battle lost
// with 0 hearts.
int HeartsLeft() {
    const game::TheLevel* level = game::TheLevel::Instance();
    return level != nullptr ? level->iCurrentHeart : -1;
}

bool StatusIs(GAME_STATUS status) {
    return game::TheGameStatusManager::CurrentStatus(status);
}

// The game is not started by the fixture but by the test body, which calls StartTheGame twice.
// Both starts use the same game_ and so the same data folder, which makes the second one a restart
// with the player's record kept.
class WholeLoopFlowTest : public ::testing::Test {
protected:
    void StartTheGame() { game_.Start(); }
    testing_support::Harness& harness() { return game_.harness(); }

    // The visible object of that name, in the scene or on an open popup.
    engine::GameObject& Visible(const std::string& name) {
        if (engine::GameObject* found = harness().FindNamed(name)) {
            return *found;
        }
        // Throwing ends the test with the missing name in the message, where a null result would
        // crash in the callers that dereference it.
        throw std::runtime_error("nothing visible named " + name);
    }
    engine::Button& ButtonNamed(const std::string& name) {
        auto* button = Visible(name).GetComponent<engine::Button>();
        if (button == nullptr) {
            throw std::runtime_error(name + " is not a button");
        }
        return *button;
    }
    std::string TextOf(const std::string& name) {
        return Visible(name).GetComponent<engine::Text>()->text();
    }
    // For clicks that stay in the scene, such as opening a popup. The pause lets the popup arrive
    // before the next lookup by name.
    void Click(const engine::Button& button) {
        harness().Click(button);
        harness().Advance(kSlideSeconds);
    }
    // For clicks that change the scene. It polls for up to 3 simulated seconds until the scene is
    // the current one, then waits kSceneChangeSeconds more before the caller looks for buttons
    // there. A failed ASSERT leaves only this helper, and the caller goes on with its next line.
    void ClickToScene(const engine::Button& button, SCENE scene) {
        harness().Click(button);
        ASSERT_TRUE(
            harness().AdvanceUntil([&] { return TheUIManager::isLoadingScene(scene); }, 3.0f))
            << "never reached " << game::ToString(scene);
        harness().Advance(kSceneChangeSeconds);
    }

    // The map's button of that level (numbered from 1).
    game::ButtonLevel& LevelButton(int number) {
        return *ButtonNamed(std::to_string(number)).GetComponent<game::ButtonLevel>();
    }
    // Counts what the player sees, not what the record says. A hidden Normal set counts as 0;
    // otherwise the stars are the children of the set's second child, GetChild(1), and those
    // active in the hierarchy are counted.
    static int NormalStarsShown(const game::ButtonLevel& button) {
        const engine::GameObject& set = *button.stars[static_cast<std::size_t>(DIFFICUFT::Normal)];
        if (!set.activeInHierarchy()) {
            return 0;
        }
        int shown = 0;
        for (engine::Transform* star : set.transform().GetChild(1)->children()) {
            shown += star->gameObject().activeInHierarchy() ? 1 : 0;
        }
        return shown;
    }
    // Both conditions are needed: the button must be unlocked and its icon must really be visible
    // on the map.
    static bool IsOpenOnTheMap(const game::ButtonLevel& button) {
        return !button.bLocked && button.mainIcon->gameObject().activeInHierarchy();
    }
    // Level 1 with its stars, level 2 open under the marker, level 3 still hidden.
    void ExpectTheMapAfterWinningLevelOne(std::int32_t stars) {
        EXPECT_EQ(NormalStarsShown(LevelButton(1)), stars);
        EXPECT_TRUE(IsOpenOnTheMap(LevelButton(2)));
        EXPECT_FALSE(IsOpenOnTheMap(LevelButton(3)));
        EXPECT_EQ(TextOf("txtLevel"), "2") << "the marker";
        // Level 1 is the only level won, so the total over the whole map equals its own stars.
        EXPECT_EQ(TextOf("txtTotalStar"), std::to_string(stars));
    }

    testing_support::RestartableGame game_{"whole-loop"};
};

TEST_F(WholeLoopFlowTest, ANewPlayerWinsLevelOneAndFindsLevelTwoOpenAgainAfterARestart) {
    StartTheGame();
    ClickToScene(ButtonNamed("buStart"), SCENE::LevelSelection);
    // A new player must start with level 1 open and level 2 closed, or finding level 2 open later
    // would not show that the victory opened it.
    ASSERT_TRUE(IsOpenOnTheMap(LevelButton(1)));
    ASSERT_FALSE(IsOpenOnTheMap(LevelButton(2)));

    Click(ButtonNamed("1"));
    ASSERT_TRUE(TheUIManager::IsShowing(PopupID::Ready));
    Click(ButtonNamed("buMode_Normal"));
    EXPECT_EQ(game::TheDataManager::THE_PLAYER_DATA().GAME_DIFFICUFT, DIFFICUFT::Normal);
    ClickToScene(ButtonNamed("ReadyPlay"), SCENE::Gameplay);
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::Ready));

    testing_support::BattlePlayer player(harness(), testing_support::LevelOneWinningOrders());
    player.PlayToTheEnd();
    // Equal counts mean that the whole list of orders was bought, so the battle was won with the
    // planned towers and not with a part of them.
    EXPECT_EQ(player.ordersBought(), testing_support::LevelOneWinningOrders().size());
    ASSERT_TRUE(StatusIs(GAME_STATUS::Victory)) << "hearts left: " << HeartsLeft();
    // The status turns to Victory before the popup has to be there; the popup gets up to 5 more
    // seconds.
    ASSERT_TRUE(
        harness().AdvanceUntil([] { return TheUIManager::IsShowing(PopupID::Victory); }, 5.0f));
    harness().Advance(3.0f);  // the stars come one by one

    // Read from the file on disk and not from the record in memory, so it shows that the save has
    // happened before the player leaves the popup.
    const game::PlayerDataFile::LoadResult saved =
        game::PlayerDataFile::Load(game_.dataFolder() / "PlayerData.xml");
    ASSERT_EQ(saved.status, game::PlayerDataFile::Status::Loaded);
    ASSERT_EQ(saved.record.LIST_STAR_NORMAL.size(), 1u) << "the record is saved at the victory";
    // The exact number of stars is left open, at least 1. Whatever the file holds becomes the
    // value the map must show, both now and after the restart.
    const std::int32_t stars = saved.record.LIST_STAR_NORMAL.front();
    EXPECT_GE(stars, 1);

    ClickToScene(ButtonNamed("buContinue"), SCENE::LevelSelection);
    {
        SCOPED_TRACE("after the victory");
        ExpectTheMapAfterWinningLevelOne(stars);
    }

    // The second start must rebuild the map from the data folder alone, so the same expectations
    // are checked again.
    StartTheGame();
    ClickToScene(ButtonNamed("buStart"), SCENE::LevelSelection);
    {
        SCOPED_TRACE("after a restart");
        ExpectTheMapAfterWinningLevelOne(stars);
    }
    Click(ButtonNamed("2"));
    EXPECT_TRUE(TheUIManager::IsShowing(PopupID::Ready)) << "level 2 opens from the map";
    // The record counts levels from 0 while the map's buttons count from 1: button "2" gives 1.
    EXPECT_EQ(game::TheDataManager::THE_PLAYER_DATA().iCurrentLevel, 1);
}

}  // namespace
