#pragma once

#include <cstdint>
#include <string>

#include "game/config/UpgradeData.h"

namespace game {

class ThePlayerData;

// The stats of one enemy kind, one per row of the enemy table. An enemy never
// changes the table's record: each new life takes a Clone and scales it by the
// difficulty, the upgrades and the level and wave, in that order.
class EnemyData {
public:
    std::string strID;  // the lower-cased ENEMY name
    std::string strName;
    std::string strContent;
    std::int32_t iDamage = 0;     // hit points taken from a soldier per attack
    float fShootingSpeed = 0.0f;  // seconds between two attacks: larger is slower
    float fMoveSpeed = 0.0f;      // world units per second
    float fRange = 0.0f;          // world units
    std::int32_t iHP = 0;
    std::int32_t iMaxHp = 0;
    std::int32_t iCoin = 0;  // paid to the player for a kill
    bool bIsInfantry = false;
    bool bIsAirForece = false;
    bool bBoss = false;

    EnemyData Clone() const { return *this; }

    // The player's difficulty and its current strength step scale the attack
    // interval, damage and hit points (not speed or range).
    void ConfigEnemyDataWithDifficuft(const ThePlayerData& player);
    // The active enemy upgrades lower damage and speed.
    void ConfigEnemyDataWithUpgradeSystem(const UpgradeLookup& upgrades);
    // Hit points grow with the level (zero-based) and steeply toward the last wave;
    // a boss has at least 300. currentWave is between 1 and maxWave.
    void ConfigEnemyDataWithLevel(std::int32_t currentLevel, std::int32_t currentWave,
                                  std::int32_t maxWave);

    // The difficulty factor of a difficulty at a strength step; 1 outside the tables.
    static float DifficultyFactor(TheEnumManager::DIFFICUFT difficulty,
                                  TheEnumManager::LEVEL_DIFFICIFT step);

    // The lowest hit points a boss starts a life with.
    static constexpr std::int32_t kBossMinimumHp = 300;
};

}  // namespace game
