// The battle's coins and hearts change only through the level's own operations.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/TheLevel.h"
#include "support/Harness.h"

namespace {

// Holds a started level and counts how often its coins report a change. harness_ must be declared
// before level_, whose initializer already creates a game object.
class LevelPurseTest : public ::testing::Test {
protected:
    LevelPurseTest() : level_(engine::GameObject::Create("Level").AddComponent<game::TheLevel>()) {
        harness_.Frames(1);  // the level starts with its coins and hearts
        // Sounds and coin changes from the starting frame are left out, so the tests see only what
        // they cause.
        harness_.ClearSounds();
        level_.iOriginalCoin.SubscribeOnChanged({this, &LevelPurseTest::CoinsChanged});
    }

    void CoinsChanged(std::int32_t /*coins*/) { ++changes_; }

    testing_support::Harness harness_;
    game::TheLevel& level_;
    int changes_ = 0;
};

TEST_F(LevelPurseTest, ASpendIsPaidOnlyWhenTheCoinsCoverThePrice) {
    struct Case {
        std::int32_t coins;
        std::int32_t price;
        bool paid;
        std::int32_t coinsAfter;
    };
    // A price equal to the coins is covered; a price of 0 is paid and still notifies, although the
    // amount stays at 100.
    const Case cases[] = {
        {100, 100, true, 0},
        {100, 101, false, 100},
        {100, 0, true, 100},
        {0, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, price " + std::to_string(c.price));
        level_.iOriginalCoin.SetValue(c.coins);
        // Setting the coins may itself notify, so the count is cleared after it.
        changes_ = 0;

        EXPECT_EQ(level_.TrySpend(c.price), c.paid);

        EXPECT_EQ(level_.iOriginalCoin.Value(), c.coinsAfter);
        EXPECT_EQ(changes_, c.paid ? 1 : 0) << "a refused spend tells no one";
    }
}

TEST_F(LevelPurseTest, EarningsAddUpAndTellTheCoinButtons) {
    level_.iOriginalCoin.SetValue(10);
    changes_ = 0;

    // Each call notifies by itself: 10 + 15 + 5 makes 30 with two changes.
    level_.Earn(15);
    level_.Earn(5);

    EXPECT_EQ(level_.iOriginalCoin.Value(), 30);
    EXPECT_EQ(changes_, 2);
}

TEST_F(LevelPurseTest, EachHeartTakenSoundsAndCountsOnPastZero) {
    level_.iCurrentHeart = 1;

    // The hearts go 1, 0, -1: there is no stop at zero, and the sound plays for the second one
    // too.
    level_.TakeHeart();
    level_.TakeHeart();

    EXPECT_EQ(level_.iCurrentHeart, -1);
    EXPECT_EQ(harness_.soundsPlayed(), (std::vector<std::string>{"Audio/heart", "Audio/heart"}));
}

}  // namespace
