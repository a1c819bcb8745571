// The tower kind table: the lists and layouts derived from its rows keep the orders the
// game shows, and the upgrade screen places each kind's upgrades by the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/config/TowerKindTable.h"
#include "support/Harness.h"

namespace {

using TOWER = game::TheEnumManager::TOWER;
using UPGRADE = game::TheEnumManager::UPGRADE;

// These lists are compared at compile time, so a changed row order in the table stops the build.
// The comparison covers length as well as order.
static_assert(std::ranges::equal(game::kBoardTowers,
                                 std::array{TOWER::tower_archer, TOWER::tower_cannonner,
                                            TOWER::tower_magic, TOWER::tower_poison,
                                            TOWER::tower_gunmen, TOWER::tower_thunder,
                                            TOWER::tower_rocket_laucher}));
// The shop list is the board list without its first two towers, archer and cannonner, in the same
// order.
static_assert(std::ranges::equal(game::kShopTowers,
                                 std::array{TOWER::tower_magic, TOWER::tower_poison,
                                            TOWER::tower_gunmen, TOWER::tower_thunder,
                                            TOWER::tower_rocket_laucher}));
// Holds the same seven towers as the board list but in another order, so the two cannot stand in
// for each other.
static_assert(std::ranges::equal(game::kBuildableTowers,
                                 std::array{TOWER::tower_archer, TOWER::tower_cannonner,
                                            TOWER::tower_gunmen, TOWER::tower_magic,
                                            TOWER::tower_poison, TOWER::tower_rocket_laucher,
                                            TOWER::tower_thunder}));
// The enum count is one past the last value, so a lookup with it must return null and not read
// beyond the table.
static_assert(game::TowerKindOf(static_cast<TOWER>(game::EnumCount<TOWER>())) == nullptr);

TEST(TowerKindTable, TheUpgradeScreenGivesEachKindAColumnInUpgradeOrderWithItsIcon) {
    testing_support::Harness harness;
    harness.LoadScene("Upgrade");
    harness.Frames(1);
    // Columns left to right follow the kinds' upgrades in UPGRADE order.
    const std::array columns{
        TOWER::tower_archer, TOWER::tower_thunder,        TOWER::tower_gunmen,   TOWER::tower_magic,
        TOWER::tower_poison, TOWER::tower_rocket_laucher, TOWER::tower_cannonner};
    std::vector<float> columnX;
    for (const TOWER kind : columns) {
        SCOPED_TRACE(game::ToString(kind));
        const game::TowerKindUpgrades& own = *game::TowerKindOf(kind)->upgrades;
        std::vector<engine::GameObject*> buttons;
        // The buttons are gathered as damage, range, cost, and the row numbers 0, 1 and 2 used
        // below depend on that order.
        for (const UPGRADE upgrade : {own.damage, own.range, own.priceToBuild}) {
            buttons.push_back(harness.FindNamed(game::ToLowerKey(upgrade)));
            // Stops the test here, since the next statement dereferences the pointer.
            ASSERT_NE(buttons.back(), nullptr) << game::ToString(upgrade);
            const auto images = buttons.back()->GetComponentsInChildren<engine::Image>();
            // The icon may sit on any image under the button, so one match among them is enough.
            EXPECT_TRUE(std::ranges::any_of(images, [&](const engine::Image* image) {
                return image->sprite() == game::TowerIcon(kind);
            })) << game::ToString(upgrade);
        }
        const auto at = [&](int row) { return buttons[row]->transform().localPosition(); };
        // One column means exactly equal x values; no tolerance is allowed.
        EXPECT_EQ(at(1).x, at(0).x);
        EXPECT_EQ(at(2).x, at(0).x);
        EXPECT_GT(at(0).y, at(1).y);  // damage on top, then range, then cost
        EXPECT_GT(at(1).y, at(2).y);
        columnX.push_back(at(0).x);
    }
    EXPECT_TRUE(std::ranges::is_sorted(columnX));
    // is_sorted accepts equal neighbours, so this second check rules them out; together they
    // require each column to stand strictly right of the one before.
    EXPECT_EQ(std::ranges::adjacent_find(columnX), columnX.end());
}

}  // namespace
