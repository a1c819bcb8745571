// The victory popup's rating and gift rules.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/hud/Victory.h"

namespace {

using game::Victory;
using DIFFICUFT = game::TheEnumManager::DIFFICUFT;

// More than 0.8 of the hearts gives 3 stars, 0.5 up to and including 0.8 gives 2, and less gives
// 1. So 81 of 100 earns 3, while 8 of 10 stays at 2. A starting count of 0 must not be divided by.
TEST(VictoryRulesTest, StarsFollowTheShareOfHeartsKept) {
    struct Case {
        std::int32_t hearts;
        std::int32_t starting;
        std::int32_t stars;
    };
    const Case cases[] = {
        {10, 10, 3},  {9, 10, 3}, {81, 100, 3}, {8, 10, 2}, {4, 5, 2},  // exactly 0.8
        {5, 10, 2},   {1, 2, 2},                                        // exactly 0.5
        {49, 100, 1}, {1, 10, 1}, {1, 3, 1},    {7, 0, 1},  // a level without hearts still rates
                                                            // its win
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hearts) + " of " + std::to_string(c.starting));
        EXPECT_EQ(Victory::StarsForHearts(c.hearts, c.starting), c.stars);
    }
}

// The rows fit factors of 1.3 and 1.5 with the fraction dropped: 5 becomes 6.5 and 7.5, hence 6
// and 7. The bases 5 to 14 cover the gifts that one to three stars can draw.
TEST(VictoryRulesTest, TheDifficultyScalesTheGiftAndTruncates) {
    struct Case {
        std::int32_t base;
        std::int32_t hard;
        std::int32_t nightmate;
    };
    const Case cases[] = {
        {5, 6, 7},    {6, 7, 9},    {7, 9, 10},   {8, 10, 12},  {9, 11, 13},
        {10, 13, 15}, {11, 14, 16}, {12, 15, 18}, {13, 16, 19}, {14, 18, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("base " + std::to_string(c.base));
        EXPECT_EQ(Victory::ScaleGift(c.base, DIFFICUFT::Normal), c.base);
        EXPECT_EQ(Victory::ScaleGift(c.base, DIFFICUFT::Hard), c.hard);
        EXPECT_EQ(Victory::ScaleGift(c.base, DIFFICUFT::Nightmate), c.nightmate);
    }
}

TEST(VictoryRulesTest, TheBaseGiftIsDrawnOverTheWholeRangeOfItsStars) {
    struct Case {
        std::int32_t stars;
        std::set<std::int32_t> gifts;
    };
    const Case cases[] = {
        {1, {5, 6, 7}}, {2, {8, 9, 10, 11}}, {3, {12, 13, 14}}, {0, {0}}, {4, {0}},
    };
    // A fixed seed makes each run draw the same sequence, so the result cannot vary by chance.
    engine::Random::InitState(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars");
        std::set<std::int32_t> drawn;
        // With four values at most, 400 draws leave practically no chance of missing one.
        for (int i = 0; i < 400; ++i) {
            drawn.insert(Victory::DrawBaseGift(c.stars));
        }
        // Comparing whole sets catches both a value never drawn and one outside the range.
        EXPECT_EQ(drawn, c.gifts);
    }
}

}  // namespace
