// Extreme amounts (a crafted save, a slip in a table) stop at the 32-bit limit
// instead of wrapping round to negative gems, score or hit points.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "ActiveUpgrades.h"
#include "game/config/EnemyData.h"
#include "game/checkin/TheCheckInGiftManager.h"
#include "game/config/PlayerDataFile.h"
#include "game/config/TheDataManager.h"
#include "game/config/MyTowerData.h"
#include "support/Harness.h"

namespace {

using game::PlayerDataFile;
using game::TheDataManager;
using game::ThePlayerData;
using test_fixtures::ActiveUpgrades;
using UPGRADE = game::TheEnumManager::UPGRADE;
// 2147483647, the largest value a signed 32-bit amount can hold.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(Saturation, BattleValuesStopAtTheLimit) {
    game::MyTowerData archer;
    archer.strID = "tower_archer_level_1";
    // One below the limit, so a rise of more than 1 from the upgrade must be cut off there.
    archer.iDamage = kMax - 1;
    const ActiveUpgrades moreDamage{{UPGRADE::TowerArcher_MoreDamage, 50.0f}};
    archer.Init(moreDamage.Lookup());
    EXPECT_EQ(archer.iDamage, kMax);

    game::EnemyData enemy;
    enemy.iHP = kMax - 5;
    enemy.ConfigEnemyDataWithLevel(kMax, 19, 20);
    EXPECT_EQ(enemy.iHP, kMax);
    // The maximum must be capped together with the current hit points, or the two would disagree.
    EXPECT_EQ(enemy.iMaxHp, kMax);

    ThePlayerData record;
    // Only 10 points of room are left for the 500 added, so a plain sum would pass the limit by
    // 490.
    record.iPlayerScore = kMax - 10;
    record.AddPlayerScore(500);
    EXPECT_EQ(record.iPlayerScore, kMax);
}

TEST(Saturation, ACraftedSaveAtTheGemLimitNeverSavesANegativeAmount) {
    testing_support::Harness harness;
    ThePlayerData crafted;
    crafted.iPlayerGem = kMax;
    const auto save = harness.dataFolder() / "PlayerData.xml";
    // The crafted file is written before the first frame. The check after that frame proves the
    // game really took it in, otherwise the gift would be tested on an ordinary record.
    ASSERT_TRUE(PlayerDataFile::Save(crafted, save));
    harness.Frames(1);
    ASSERT_EQ(TheDataManager::THE_PLAYER_DATA().iPlayerGem, kMax);

    game::TheCheckInGiftManager::Instance()->ReturnGift(game::Gift::Gift_AddGem_200);
    ASSERT_TRUE(TheDataManager::Instance()->SerialzerPlayerData());
    // Flushing comes before reading the file back, so the comparison sees the new save and not one
    // still waiting to be written.
    TheDataManager::Instance()->FlushSaves();
    EXPECT_EQ(PlayerDataFile::Load(save).record.iPlayerGem, kMax);
}

}  // namespace
