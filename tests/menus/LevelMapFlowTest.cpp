/*
 * Checks which levels can be opened from the level map and which level is then played. The tests
 * go from the Menu scene to LevelSelection, click a level by its number, and read the result from
 * the Ready popup and from iCurrentLevel in the player data. Button names count from 1 while
 * iCurrentLevel counts from 0, so button "2" stands for index 1. Player data and launch options
 * are set before the map is opened, as the map is expected to reflect them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/battle/TheLevel.h"
#include "game/config/Difficulty.h"
#include "game/config/LaunchOptions.h"
#include "game/config/SceneNames.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"
#include "support/Harness.h"

namespace {

using game::PopupID;
using game::TheUIManager;
using SCENE = game::TheEnumManager::SCENE;

class LevelMapFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness_.LoadScene("Menu");
        harness_.Frames(1);
    }

    void OpenTheMapFromTheMenu() {
        harness_.Click(harness_.ButtonNamed("buStart", true));
        ASSERT_TRUE(harness_.AdvanceUntil(
            [] { return TheUIManager::isLoadingScene(SCENE::LevelSelection); }, 2.0f));
        harness_.Advance(0.9f);  // the cover lifts
    }

    // A popup that the manager does not return counts as closed, and one that exists must also
    // have all its parents active.
    bool ReadyIsOpen() const {
        const engine::GameObject* ready =
            game::ThePopupManager::Instance()->GetPopUp(PopupID::Ready);
        return ready != nullptr && ready->activeInHierarchy();
    }

    testing_support::Harness harness_;
};

TEST_F(LevelMapFlowTest, ClickingLevelOneOpensReadyForIt) {
    OpenTheMapFromTheMenu();
    // Starts from a value the click cannot produce, so the 0 checked below must have been written
    // by the click on level one.
    game::TheDataManager::THE_PLAYER_DATA().iCurrentLevel = 7;
    harness_.ClearSounds();
    harness_.Click(harness_.ButtonNamed("1", true));
    harness_.Advance(0.5f);
    EXPECT_TRUE(ReadyIsOpen());
    EXPECT_EQ(game::TheDataManager::THE_PLAYER_DATA().iCurrentLevel, 0);
    // Looks at the first sound only, so others may follow it.
    EXPECT_EQ(harness_.soundsPlayed().front(), "Audio/battle_start");
}

TEST_F(LevelMapFlowTest, AHiddenLevelCannotBeOpened) {
    OpenTheMapFromTheMenu();
    harness_.Click(harness_.ButtonNamed("2", true));
    harness_.Advance(0.5f);
    EXPECT_FALSE(ReadyIsOpen());
    EXPECT_EQ(game::TheDataManager::THE_PLAYER_DATA().iCurrentLevel, 0);
}

TEST_F(LevelMapFlowTest, TheNextLevelOpensOnceThePreviousIsWon) {
    // Gives level one, index 0, two stars before the map opens. Without this win the same click on
    // "2" is refused, as the test above shows.
    game::TheDataManager::THE_PLAYER_DATA().SetStar(0, 2, game::TheEnumManager::DIFFICUFT::Normal);
    OpenTheMapFromTheMenu();
    harness_.Click(harness_.ButtonNamed("2", true));
    harness_.Advance(0.5f);
    EXPECT_TRUE(ReadyIsOpen());
    EXPECT_EQ(game::TheDataManager::THE_PLAYER_DATA().iCurrentLevel, 1);
}

// After the battle of `velmora --level 3`, the map's choice is the one played.
TEST_F(LevelMapFlowTest, ALevelChosenOnTheMapIsPlayedThoughTheCommandLineNamedAnother) {
    game::LaunchOptions::level() = 3;
    OpenTheMapFromTheMenu();
    harness_.Click(harness_.ButtonNamed("1", true));
    harness_.Advance(0.5f);
    ASSERT_TRUE(ReadyIsOpen());
    harness_.Click(harness_.ButtonNamed("ReadyPlay", true));
    ASSERT_TRUE(harness_.AdvanceUntil([] { return game::TheLevel::Instance() != nullptr; }, 5.0f));
    // The level object's name tells which level was really built: LEVEL_1 from the map, where the
    // launch option would have led to level 3.
    EXPECT_EQ(game::TheLevel::Instance()->gameObject().name(), "LEVEL_1");
}

}  // namespace
