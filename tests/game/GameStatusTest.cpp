/*
 * Checks what a change of status sets off: the status is stored at once, while the popup for the
 * end of a battle is shown by TheUIManager after a delay in scaled time. The tests build a
 * Harness, add TheUIManager where a popup is wanted, bring the status to a known start and then
 * advance the harness clock. The status is static state shared by the tests, so StartFrom has to
 * run before the change being tested.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/foundation/TheGameStatusManager.h"
#include "game/ui/PopupID.h"
#include "game/ui/TheUIManager.h"
#include "support/Harness.h"

namespace {

using game::PopupID;
using game::TheGameStatusManager;
using game::TheUIManager;
using GAME_STATUS = TheGameStatusManager::GAME_STATUS;

// The status outlives scenes and tests; any status can be reached from Loading
// without a popup.
void StartFrom(GAME_STATUS status) {
    // Going from Playing to Victory or Gameover counts as the end of a battle and schedules a
    // popup, so a status left at Playing by an earlier case has to be cleared first.
    TheGameStatusManager::SetGameStatus(GAME_STATUS::Loading);
    TheGameStatusManager::SetGameStatus(status);
}

bool AnyEndPopupShowing() {
    return TheUIManager::IsShowing(PopupID::Victory) || TheUIManager::IsShowing(PopupID::Gameover);
}

// Compares the whole text, so a line that merely contains the wording is not counted.
int CountLogged(const testing_support::Harness& harness, const std::string& text) {
    int count = 0;
    for (const auto& line : harness.logLines()) {
        count += line.text == text ? 1 : 0;
    }
    return count;
}

TEST(SetGameStatus, OnlyTheEndOfABattleShowsAPopupTwoSecondsLater) {
    const struct {
        GAME_STATUS from;
        GAME_STATUS to;
        std::optional<PopupID> popup;
    } cases[] = {
        {GAME_STATUS::Playing, GAME_STATUS::Victory, PopupID::Victory},
        {GAME_STATUS::Playing, GAME_STATUS::Gameover, PopupID::Gameover},
        {GAME_STATUS::Loading, GAME_STATUS::Victory, std::nullopt},
        {GAME_STATUS::Loading, GAME_STATUS::Gameover, std::nullopt},
        {GAME_STATUS::Gameover, GAME_STATUS::Victory, std::nullopt},
        {GAME_STATUS::Victory, GAME_STATUS::Gameover, std::nullopt},
        {GAME_STATUS::Pausing, GAME_STATUS::Victory, std::nullopt},
        {GAME_STATUS::Playing, GAME_STATUS::Pausing, std::nullopt},
        {GAME_STATUS::Playing, GAME_STATUS::Loading, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(game::ToString(c.from) + " -> " + game::ToString(c.to));
        testing_support::Harness harness(false);
        engine::GameObject::Create("TheUIManager").AddComponent<TheUIManager>();
        StartFrom(c.from);

        TheGameStatusManager::SetGameStatus(c.to);
        EXPECT_TRUE(TheGameStatusManager::CurrentStatus(c.to));
        // The two advances straddle the delay: at 1.9 seconds no popup may show, at 2.1 the
        // expected one must.
        harness.Advance(1.9f);
        EXPECT_FALSE(AnyEndPopupShowing());
        harness.Advance(0.2f);
        if (c.popup) {
            EXPECT_TRUE(TheUIManager::IsShowing(*c.popup));
            EXPECT_EQ(TheUIManager::popUp(), *c.popup);
        } else {
            EXPECT_FALSE(AnyEndPopupShowing());
        }
    }
}

TEST(SetGameStatus, SecondGameoverOnlyStoresTheStatus) {
    testing_support::Harness harness(false);
    engine::GameObject::Create("TheUIManager").AddComponent<TheUIManager>();
    StartFrom(GAME_STATUS::Playing);

    TheGameStatusManager::SetGameStatus(GAME_STATUS::Gameover);
    // This change starts from Gameover instead of Playing, so it schedules nothing; five seconds
    // would be long enough for a second popup to be logged.
    TheGameStatusManager::SetGameStatus(GAME_STATUS::Gameover);
    harness.Advance(5.0f);

    EXPECT_EQ(CountLogged(harness, "Popup shown: Gameover"), 1);
    EXPECT_TRUE(TheGameStatusManager::CurrentStatus(GAME_STATUS::Gameover));
}

TEST(SetGameStatus, PopupDelayFollowsTheTimeScale) {
    testing_support::Harness harness(false);
    engine::GameObject::Create("TheUIManager").AddComponent<TheUIManager>();
    StartFrom(GAME_STATUS::Playing);
    // At double speed 0.9 seconds count as 1.8, still short of two, and 1.1 seconds count as 2.2.
    engine::Time::SetTimeScale(2.0f);

    TheGameStatusManager::SetGameStatus(GAME_STATUS::Victory);
    harness.Advance(0.9f);
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::Victory));
    harness.Advance(0.2f);
    EXPECT_TRUE(TheUIManager::IsShowing(PopupID::Victory));
}

TEST(SetGameStatus, WithoutTheUIManagerStoresAndWarns) {
    testing_support::Harness harness(false);
    StartFrom(GAME_STATUS::Playing);

    TheGameStatusManager::SetGameStatus(GAME_STATUS::Victory);

    EXPECT_TRUE(TheGameStatusManager::CurrentStatus(GAME_STATUS::Victory));
    // back() needs at least one line, hence an assertion that stops the test; the warning must be
    // the last thing logged.
    ASSERT_FALSE(harness.logLines().empty());
    EXPECT_EQ(harness.logLines().back().level, engine::LogLevel::Warning);
}

}  // namespace
