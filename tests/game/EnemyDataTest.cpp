/*
 * Checks how an enemy's base numbers become battle numbers through difficulty, upgrades, level and
 * wave. The tests build an EnemyData, run configuring steps that change it in place, and compare
 * the result with figures that depend on single-precision products and on cutting fractions off.
 * Player data supplies the difficulty and its step, a lookup function supplies the upgrades, and
 * the level step takes plain numbers. Each step works on what the one before it left, so their
 * order changes the outcome. The wave bonus is also tested by itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ActiveUpgrades.h"

#include "game/config/EnemyData.h"
#include "game/config/MathGame.h"
#include "game/config/ThePlayerData.h"

namespace {

using game::EnemyData;
using game::MathGame;
using game::ThePlayerData;
using game::UpgradeData;
using test_fixtures::ActiveUpgrades;
using DIFFICUFT = game::TheEnumManager::DIFFICUFT;
using LEVEL_DIFFICIFT = game::TheEnumManager::LEVEL_DIFFICIFT;
using UPGRADE = game::TheEnumManager::UPGRADE;

// Current and maximum hit points start equal, and the fixed range of 0.5 lets a test see that a
// step left it alone.
EnemyData Enemy(int hp, int damage, float shootingSpeed, float moveSpeed) {
    EnemyData enemy;
    enemy.strID = "enemy_bad";
    enemy.iHP = hp;
    enemy.iMaxHp = hp;
    enemy.iDamage = damage;
    enemy.fShootingSpeed = shootingSpeed;
    enemy.fMoveSpeed = moveSpeed;
    enemy.fRange = 0.5f;
    return enemy;
}

TEST(EnemyData, DifficultyScalesIntervalDamageAndHitPointsInSinglePrecision) {
    struct Case {
        DIFFICUFT difficulty;
        LEVEL_DIFFICIFT step;
        int hp, damage;
        float shootingSpeed;
        int expectedHp, expectedDamage;
        float expectedShootingSpeed;
    };
    // Hard at Level_3 has the factor 1.54: 100 hit points become 154, and 7 damage becomes 10.78,
    // cut to 10. The last two rows use a step and a difficulty outside their enums, for which the
    // factor is 1.
    const std::vector<Case> cases = {
        {DIFFICUFT::Normal, LEVEL_DIFFICIFT::Level_1, 100, 7, 1.0f, 100, 7, 1.0f},
        {DIFFICUFT::Hard, LEVEL_DIFFICIFT::Level_3, 100, 7, 1.0f, 154, 10, 1.54f},
        // 1.05f × 100 is 104.99999 in single precision.
        {DIFFICUFT::Normal, LEVEL_DIFFICIFT::Level_5, 100, 20, 2.0f, 104, 21, 2.1f},
        {DIFFICUFT::Nightmate, LEVEL_DIFFICIFT::Level_10, 100, 10, 1.0f, 198, 19, 1.98f},
        {DIFFICUFT::Hard, static_cast<LEVEL_DIFFICIFT>(10), 100, 7, 1.0f, 100, 7, 1.0f},
        {static_cast<DIFFICUFT>(3), LEVEL_DIFFICIFT::Level_2, 100, 7, 1.0f, 100, 7, 1.0f},
    };
    for (const Case& c : cases) {
        ThePlayerData player;
        player.GAME_DIFFICUFT = c.difficulty;
        // Only the chosen difficulty's step counts.
        player.CURRENT_LEVEL_DIFFICUFT_MODE_NORMAL = LEVEL_DIFFICIFT::Level_10;
        // Level_10 stands in the fields that should be ignored, so reading the wrong one would
        // give a different factor.
        player.CURRENT_LEVEL_DIFFICUFT_MODE_HARD = LEVEL_DIFFICIFT::Level_10;
        player.CURRENT_LEVEL_DIFFICUFT_MODE_NIGHTMATE = LEVEL_DIFFICIFT::Level_10;
        if (c.difficulty == DIFFICUFT::Normal) {
            player.CURRENT_LEVEL_DIFFICUFT_MODE_NORMAL = c.step;
        } else if (c.difficulty == DIFFICUFT::Hard) {
            player.CURRENT_LEVEL_DIFFICUFT_MODE_HARD = c.step;
        } else {
            // The undefined difficulty 3 lands here as well; its factor is expected to be 1
            // whatever step is stored.
            player.CURRENT_LEVEL_DIFFICUFT_MODE_NIGHTMATE = c.step;
        }
        EnemyData enemy = Enemy(c.hp, c.damage, c.shootingSpeed, 1.5f);
        enemy.ConfigEnemyDataWithDifficuft(player);
        const std::string what = game::ToString(c.difficulty) + " " + game::ToString(c.step);
        EXPECT_EQ(enemy.iHP, c.expectedHp) << what;
        EXPECT_EQ(enemy.iMaxHp, c.expectedHp) << what;
        EXPECT_EQ(enemy.iDamage, c.expectedDamage) << what;
        EXPECT_FLOAT_EQ(enemy.fShootingSpeed, c.expectedShootingSpeed) << what;
        // Compared exactly, because difficulty must not touch movement speed or range.
        EXPECT_EQ(enemy.fMoveSpeed, 1.5f) << what;
        EXPECT_EQ(enemy.fRange, 0.5f) << what;
    }
}

TEST(EnemyData, DifficultyFactorTables) {
    const std::vector<float> normal = {1.00f, 1.02f, 1.03f, 1.04f, 1.05f,
                                       1.06f, 1.07f, 1.08f, 1.09f, 1.10f};
    const std::vector<float> hard = {1.50f, 1.52f, 1.54f, 1.56f, 1.58f,
                                     1.60f, 1.62f, 1.64f, 1.66f, 1.68f};
    const std::vector<float> nightmate = {1.70f, 1.73f, 1.76f, 1.79f, 1.82f,
                                          1.85f, 1.88f, 1.91f, 1.94f, 1.98f};
    for (int step = 0; step < 10; ++step) {
        const auto s = static_cast<LEVEL_DIFFICIFT>(step);
        // Exact equality works here since the factor is returned without any arithmetic on it.
        EXPECT_EQ(EnemyData::DifficultyFactor(DIFFICUFT::Normal, s), normal[step]);
        EXPECT_EQ(EnemyData::DifficultyFactor(DIFFICUFT::Hard, s), hard[step]);
        EXPECT_EQ(EnemyData::DifficultyFactor(DIFFICUFT::Nightmate, s), nightmate[step]);
    }
    // A step below the table gives the neutral factor, not a neighbouring entry.
    EXPECT_EQ(EnemyData::DifficultyFactor(DIFFICUFT::Normal, static_cast<LEVEL_DIFFICIFT>(-1)),
              1.0f);
}

TEST(EnemyData, ActiveUpgradesLowerDamageAndMultiplySpeedReductions) {
    struct Case {
        const char* what;
        bool infantry, airForce, boss;
        float expectedSpeed;
    };
    const ActiveUpgrades upgrades({{UPGRADE::Enemy_ReduceDamage, 20},
                                   {UPGRADE::Enemy_ReduceMovementSpeedAll, 10},
                                   {UPGRADE::Enemy_ReduceMovementSpeed_Airforce, 20},
                                   {UPGRADE::Enemy_ReduceMovementSpeed_Infantry, 50},
                                   {UPGRADE::Boss_ReduceMovementSpeed, 25}});
    // Reductions multiply instead of adding up. The walking boss gets 2.0 × 0.9 × 0.5 × 0.75 =
    // 0.675, where a summed 85 percent would leave 0.3. An enemy that is neither flying nor
    // walking takes only the general 10 percent.
    const std::vector<Case> cases = {
        {"flying", false, true, false, 1.4399999f},
        {"walking", true, false, false, 0.9f},
        {"walking boss", true, false, true, 0.675f},
        {"neither", false, false, false, 1.8f},
    };
    for (const Case& c : cases) {
        EnemyData enemy = Enemy(100, 10, 1.0f, 2.0f);
        enemy.bIsInfantry = c.infantry;
        enemy.bIsAirForece = c.airForce;
        enemy.bBoss = c.boss;
        enemy.ConfigEnemyDataWithUpgradeSystem(upgrades.Lookup());
        // The 20 percent damage cut applies whatever the kind of enemy: 10 × 0.8 = 8.
        EXPECT_EQ(enemy.iDamage, 8) << c.what;
        EXPECT_FLOAT_EQ(enemy.fMoveSpeed, c.expectedSpeed) << c.what;
        EXPECT_EQ(enemy.iHP, 100) << c.what;
    }
    // The exact single-precision product of 2.0 × 0.9 × 0.8.
    EnemyData flying = Enemy(100, 10, 1.0f, 2.0f);
    flying.bIsAirForece = true;
    flying.ConfigEnemyDataWithUpgradeSystem(upgrades.Lookup());
    // EXPECT_FLOAT_EQ tolerates a few neighbouring floats and would also accept 1.44f, so this
    // check uses plain equality.
    EXPECT_EQ(flying.fMoveSpeed, 1.4399999f);
}

TEST(EnemyData, InactiveOrMissingUpgradesChangeNothing) {
    ActiveUpgrades none({});
    game::UpgradeData bought;
    bought.fFactorDown = 50;  // not active
    EnemyData enemy = Enemy(100, 10, 1.0f, 2.0f);
    enemy.bIsInfantry = true;
    enemy.bBoss = true;
    enemy.ConfigEnemyDataWithUpgradeSystem(none.Lookup());
    // This lookup answers every kind with the same inactive record; if its 50 percent were
    // applied, damage would drop to 5.
    enemy.ConfigEnemyDataWithUpgradeSystem([&](UPGRADE) { return &bought; });
    EXPECT_EQ(enemy.iDamage, 10);
    EXPECT_EQ(enemy.fMoveSpeed, 2.0f);
}

TEST(EnemyData, LevelAndWaveRaiseHitPointsAndBossesHaveAFloor) {
    struct Case {
        const char* what;
        int hp;
        bool boss;
        int level, wave, maxWave;
        int expectedHp;
    };
    // The level is counted from 0, so 10 means level 11: 100 + 20 for the level + 231 for the wave
    // = 351. The floor of 300 for bosses comes after the bonuses: 250 + 10 + 58 = 318, whereas
    // raising to 300 first would give 368.
    const std::vector<Case> cases = {
        {"level 11, last of 20 waves", 100, false, 10, 20, 20, 351},
        {"level 1, first wave", 100, false, 0, 1, 20, 100},
        {"a boss below the floor", 299, true, 0, 1, 10, 300},
        {"a boss above the floor", 301, true, 0, 1, 10, 301},
        {"an ordinary enemy below it", 299, false, 0, 1, 10, 299},
        {"a boss lifted past the floor by the bonuses", 250, true, 5, 10, 10, 318},
    };
    for (const Case& c : cases) {
        EnemyData enemy = Enemy(c.hp, 5, 1.0f, 1.0f);
        enemy.iMaxHp = 1;  // replaced, not scaled
        enemy.bBoss = c.boss;
        enemy.ConfigEnemyDataWithLevel(c.level, c.wave, c.maxWave);
        EXPECT_EQ(enemy.iHP, c.expectedHp) << c.what;
        EXPECT_EQ(enemy.iMaxHp, c.expectedHp) << c.what;
    }
}

TEST(EnemyData, CloneIsScaledAloneAndStepsRunInOrder) {
    const EnemyData shared = Enemy(100, 10, 1.0f, 2.0f);
    ThePlayerData player;
    player.GAME_DIFFICUFT = DIFFICUFT::Hard;
    player.CURRENT_LEVEL_DIFFICUFT_MODE_HARD = LEVEL_DIFFICIFT::Level_3;
    const ActiveUpgrades upgrades({{UPGRADE::Enemy_ReduceDamage, 20}});
    // The steps write into the object they are called on, so the shared enemy must be cloned
    // first; the last two checks confirm it kept its values.
    EnemyData copy = shared.Clone();
    copy.ConfigEnemyDataWithDifficuft(player);
    copy.ConfigEnemyDataWithUpgradeSystem(upgrades.Lookup());
    // Has to follow the difficulty step. Run first, it would make 351 hit points, and the factor
    // 1.54 would then scale the bonuses too, giving 540 instead of 405.
    copy.ConfigEnemyDataWithLevel(10, 20, 20);
    EXPECT_EQ(copy.iDamage, 12);          // 15 after the difficulty, then × 0.8
    EXPECT_EQ(copy.iHP, 154 + 20 + 231);  // the wave bonus is added last
    EXPECT_EQ(shared.iHP, 100);
    EXPECT_EQ(shared.iDamage, 10);
}

TEST(MathGame, WaveBonusRoundsHalvesToEven) {
    struct Case {
        int wave, maxWave, bonus;
    };
    // In the last two rows 2.5 becomes 2 and 3.5 becomes 4. Rounding halves up would give 3 in the
    // first of them, and cutting off would give 3 in the second, so both are needed to pin the
    // rule.
    const std::vector<Case> cases = {
        {1, 20, 0},
        {2, 20, 1},
        {5, 20, 4},
        {8, 20, 10},
        {10, 20, 17},
        {19, 20, 147},
        {20, 20, 231},
        {5, 10, 6},
        {10, 10, 58},
        {30, 30, 520},
        // sqrt(q) exactly 2.5 and 3.5.
        {15, 2714, 2},
        {21, 5312, 4},
    };
    for (const Case& c : cases) {
        // The bonus is a fixed amount, not a share of the hit points: the last of 20 waves adds
        // 231 to 1000 here and to 100 in the level test.
        EXPECT_EQ(MathGame::GetHpFollowTheWave(c.wave, c.maxWave, 1000), 1000 + c.bonus)
            << "wave " << c.wave << " of " << c.maxWave;
    }
    EXPECT_EQ(MathGame::GetHpFollowTheLevel(10), 20);
}

}  // namespace
