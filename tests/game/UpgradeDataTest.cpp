/*
 * Checks how an upgrade derives its star price, its factors and its active state. Prices and
 * factors are worked out from the upgrade's own fields, while activation goes through a player
 * record: Active writes to it and Init reads from it under the upgrade's id. Two upgrades with the
 * same id therefore agree only after each has been initialised from the same record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/config/ThePlayerData.h"
#include "game/config/UpgradeData.h"

namespace {

using game::ThePlayerData;
using game::UpgradeData;
using STAR = game::TheEnumManager::STAR;

UpgradeData Priced(int white, int blue, int yellow) {
    UpgradeData upgrade;
    upgrade.strId = "TowerArcher_MoreDamage";
    upgrade.iPrice_star_white = white;
    upgrade.iPrice_star_blue = blue;
    upgrade.iPrice_star_yellow = yellow;
    return upgrade;
}

TEST(UpgradeData, PriceAndColourAreTheFirstNonZeroOfYellowBlueWhite) {
    struct Case {
        int white, blue, yellow;
        int price;
        STAR colour;
    };
    // {4, 2, 0} has no yellow price, so blue decides and white's 4 is ignored. With all three at
    // zero the price is 0 and the colour falls back to white.
    const std::vector<Case> cases = {
        {0, 5, 3, 3, STAR::yellow}, {0, 0, 0, 0, STAR::white},  {4, 0, 0, 4, STAR::white},
        {4, 2, 0, 2, STAR::blue},   {1, 2, 3, 3, STAR::yellow},
    };
    for (const Case& c : cases) {
        const UpgradeData upgrade = Priced(c.white, c.blue, c.yellow);
        EXPECT_EQ(upgrade.GetPriceStar(), c.price) << c.white << c.blue << c.yellow;
        EXPECT_EQ(upgrade.GetStarKind(), c.colour) << c.white << c.blue << c.yellow;
    }
}

TEST(UpgradeData, FactorsArePercentages) {
    UpgradeData upgrade;
    upgrade.fFactorUp = 20;
    upgrade.fFactorDown = 15;
    upgrade.fValueDefaul = 3.5f;
    EXPECT_EQ(upgrade.GetFatorUp(), 0.2f);
    EXPECT_EQ(upgrade.GetFactorDown(), 0.15f);
    EXPECT_EQ(upgrade.GetValueDefaul(), 3.5f);
}

TEST(UpgradeData, ActivationLivesInThePlayerRecord) {
    ThePlayerData player;
    UpgradeData upgrade = Priced(10, 0, 0);
    upgrade.Init(player);
    EXPECT_FALSE(upgrade.isActived);  // an id the record does not know

    upgrade.Active(true, player);
    EXPECT_TRUE(upgrade.isActived);
    EXPECT_TRUE(player.GetActiveOfUpgradeSystem("TowerArcher_MoreDamage"));

    UpgradeData reread = Priced(10, 0, 0);
    reread.Init(player);
    EXPECT_TRUE(reread.isActived);

    upgrade.Active(false, player);
    // isActived is the upgrade's own copy, so a change made through another object shows only
    // after Init is called again.
    reread.Init(player);
    EXPECT_FALSE(reread.isActived);
    // Switching off keeps the id in the record, so switching on and off leaves one entry.
    EXPECT_EQ(player.LIST_ID_OF_UPGRADE_SYSTEM.size(), 1u);
}

}  // namespace
