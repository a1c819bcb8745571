#pragma once

#include <cstdint>
#include <string>

#include "game/config/TowerKinds.h"
#include "game/config/UpgradeData.h"

namespace game {

// The balance record of one tower kind at one level, and of the soldiers'
// fighting values (the tower_soldier rows). The table's records carry the
// upgrades that were active when the table was read; a tower or soldier works
// on its own Clone.
class MyTowerData {
public:
    using TOWER = TheEnumManager::TOWER;
    using TOWER_LEVEL = TheEnumManager::TOWER_LEVEL;

    // Declared; nothing reads or writes it.
    bool bUpgraded = false;
    TOWER eTower = TOWER::tower_soldier;
    TOWER_LEVEL eTowerLevel = TOWER_LEVEL::level_1;
    std::string strID;  // "<TOWER name>_<TOWER_LEVEL name>", e.g. tower_archer_level_3
    std::string strName;
    std::string strContent;
    std::int32_t iDamage = 0;  // hit points of one hit
    // Projectiles one attack is shown to fire (the damage shown); the real count is
    // fixed per kind and level by the shooting code.
    std::int32_t iBullet = 0;
    float fAttackSpeed = 0.0f;         // seconds between two attacks: smaller is faster
    float fMoveSpeed = 0.0f;           // soldiers' walking speed, world units per second
    float fRange = 0.0f;               // attack radius in world units
    std::int32_t iTimeOfTranning = 0;  // seconds between two soldier replacements
    std::int32_t iHP = 0;              // a soldier's current hit points (on its copy)
    std::int32_t iMaxHp = 0;
    // No table column fills it.
    std::int32_t iNumberOfSoldier = 0;
    // Read from the table; which enemies a kind targets is the shooting code's.
    bool bCanKillInfantry = false;
    bool bCanKillAirForce = false;
    std::int32_t iPriceToBuy = 0;        // coins; only the level_1 price is charged
    std::int32_t iPriceToUpgrade = 0;    // coins to go from this level to the next
    std::int32_t iValueOfSell = 0;       // coins refunded when sold at this level
    std::int32_t iLevelToUnlock = 0;     // player level that unlocks the kind (level_1 row)
    std::int32_t iPriceGemToUnlock = 0;  // gems to unlock the kind in the shop (level_1 row)

    // Derives the kind from the id, then folds in the active upgrades.
    void Init(const UpgradeLookup& upgrades);
    // Applies the active upgrades of the record's kind to its values.
    void UpgradeSystem(const UpgradeLookup& upgrades);

    std::int32_t GetDamage() const { return iDamage; }
    std::int32_t GetDamageToShow() const { return iDamage * iBullet; }
    MyTowerData Clone() const { return *this; }
    // When progress unlocks the kind, as TheDataManager::SetUnlockTower decides it: once
    // iLevelToUnlock levels are won in Normal, and levels are won in order.
    std::string UnlockText() const;

    // The kind named by the first of the words magic, archer, cannonner, soldier,
    // gunmen, poison, rocket, thunder that the id contains; tower_soldier for none.
    // The barracks rows (tower_soldier_level_n) hence get the kind soldier.
    static TOWER KindOfId(const std::string& id);
};

}  // namespace game
