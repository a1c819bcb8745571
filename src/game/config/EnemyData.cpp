/*
 * Scales an enemy's stats for one life by difficulty, bought upgrades, level and wave. The three
 * Config methods change the record in place and each builds on the values the one before left, so
 * they belong on a fresh clone, once each; a second call would scale again. Whole-number stats
 * lose their fraction at each scaling, so the order of the calls can shift a result.
 */
#include "game/config/EnemyData.h"

#include <array>
#include <optional>

#include "game/config/MathGame.h"
#include "game/config/ThePlayerData.h"
#include "game/foundation/SaturatingMath.h"

namespace game {

namespace {

using DIFFICUFT = TheEnumManager::DIFFICUFT;
using LEVEL_DIFFICIFT = TheEnumManager::LEVEL_DIFFICIFT;
using UPGRADE = TheEnumManager::UPGRADE;

// One factor per strength step Level_1 ... Level_10.
using StepFactors = std::array<float, EnumCount<LEVEL_DIFFICIFT>()>;
// Indexed by the step's value, so Level_1 takes the first factor. Each table must keep ten
// entries: a shorter list would still compile and fill up with 0, which would wipe out the scaled
// stats.
constexpr StepFactors kNormalFactors = {1.00f, 1.02f, 1.03f, 1.04f, 1.05f,
                                        1.06f, 1.07f, 1.08f, 1.09f, 1.10f};
constexpr StepFactors kHardFactors = {1.50f, 1.52f, 1.54f, 1.56f, 1.58f,
                                      1.60f, 1.62f, 1.64f, 1.66f, 1.68f};
constexpr StepFactors kNightmateFactors = {1.70f, 1.73f, 1.76f, 1.79f, 1.82f,
                                           1.85f, 1.88f, 1.91f, 1.94f, 1.98f};

// Each difficulty keeps its own strength step in the player data, so progress in one does not
// strengthen the enemies of another.
LEVEL_DIFFICIFT StepOf(const ThePlayerData& player, DIFFICUFT difficulty) {
    switch (difficulty) {
        case DIFFICUFT::Normal:
            return player.CURRENT_LEVEL_DIFFICUFT_MODE_NORMAL;
        case DIFFICUFT::Hard:
            return player.CURRENT_LEVEL_DIFFICUFT_MODE_HARD;
        case DIFFICUFT::Nightmate:
            return player.CURRENT_LEVEL_DIFFICUFT_MODE_NIGHTMATE;
    }
    // Reached only by a value outside the three members; DifficultyFactor then answers 1 whatever
    // the step.
    return LEVEL_DIFFICIFT::Level_1;
}

// The fraction that a bought upgrade takes away; nothing when it is not bought.
std::optional<float> ActiveReduction(const UpgradeLookup& upgrades, UPGRADE upgrade) {
    const UpgradeData* record = upgrades(upgrade);
    // An upgrade without a record counts as not bought.
    if (record == nullptr || !record->isActived) {
        return std::nullopt;
    }
    return record->GetFactorDown();
}

// Drops the fraction: 25 at factor 1.5 is 37.5 and becomes 37.
std::int32_t Scaled(float factor, std::int32_t value) {
    return saturating::Truncated(factor * static_cast<float>(value));
}

}  // namespace

float EnemyData::DifficultyFactor(DIFFICUFT difficulty, LEVEL_DIFFICIFT step) {
    // Must come before the lookups, since an undefined step would index outside the ten factors.
    if (!IsDefined(step)) {
        return 1.0f;
    }
    const auto index = static_cast<std::size_t>(step);
    switch (difficulty) {
        case DIFFICUFT::Normal:
            return kNormalFactors[index];
        case DIFFICUFT::Hard:
            return kHardFactors[index];
        case DIFFICUFT::Nightmate:
            return kNightmateFactors[index];
    }
    return 1.0f;
}

void EnemyData::ConfigEnemyDataWithDifficuft(const ThePlayerData& player) {
    const DIFFICUFT difficulty = player.GAME_DIFFICUFT;
    const float x = DifficultyFactor(difficulty, StepOf(player, difficulty));
    fShootingSpeed = x * fShootingSpeed;
    iDamage = Scaled(x, iDamage);
    iHP = Scaled(x, iHP);
    iMaxHp = Scaled(x, iMaxHp);
}

void EnemyData::ConfigEnemyDataWithUpgradeSystem(const UpgradeLookup& upgrades) {
    if (const auto down = ActiveReduction(upgrades, UPGRADE::Enemy_ReduceDamage)) {
        iDamage = Scaled(1.0f - *down, iDamage);
    }
    // The speed reductions multiply.
    const auto slowBy = [&](UPGRADE upgrade) {
        // Reductions of 0.2 and 0.1 leave 0.8 * 0.9 = 0.72 of the speed, not 0.7. An enemy with
        // several of the flags below takes each matching reduction on top of the general one.
        if (const auto down = ActiveReduction(upgrades, upgrade)) {
            fMoveSpeed = fMoveSpeed * (1.0f - *down);
        }
    };
    slowBy(UPGRADE::Enemy_ReduceMovementSpeedAll);
    if (bIsAirForece) {
        slowBy(UPGRADE::Enemy_ReduceMovementSpeed_Airforce);
    }
    if (bIsInfantry) {
        slowBy(UPGRADE::Enemy_ReduceMovementSpeed_Infantry);
    }
    if (bBoss) {
        slowBy(UPGRADE::Boss_ReduceMovementSpeed);
    }
}

void EnemyData::ConfigEnemyDataWithLevel(std::int32_t currentLevel, std::int32_t currentWave,
                                         std::int32_t maxWave) {
    // The level's hit points are added before the wave calculation, so the wave works on the sum.
    // The addition saturates instead of overflowing.
    const std::int32_t base = saturating::Add(iHP, MathGame::GetHpFollowTheLevel(currentLevel));
    std::int32_t hp = MathGame::GetHpFollowTheWave(currentWave, maxWave, base);
    // Applied after all scaling, so no upgrade or factor can bring a boss below the floor: 240
    // becomes 300, while 450 stays.
    if (bBoss && hp < kBossMinimumHp) {
        hp = kBossMinimumHp;
    }
    iHP = hp;
    // Replaces the scaled maximum with the same number, so the enemy starts its life at full hit
    // points.
    iMaxHp = hp;
}

}  // namespace game
