/*
 * Turns one row of a balance table into one record by fixed column positions, counted from 0. Each
 * reader picks the CsvRow accessor that suits the field: text, whole amount, measure or yes flag.
 * The header's field counts must stay one above the highest column read here, so a tower row that
 * is read up to column 17 needs 18 fields.
 */
#include "game/config/TableColumns.h"

namespace game {

MyTowerData TableColumns::ReadTower(CsvRow& row) {
    MyTowerData tower;
    tower.strID = row.Text(0);
    tower.strName = row.Text(1);
    tower.strContent = row.Text(2);
    // Column 3 is a designer's note.
    tower.iDamage = row.Amount(4);
    tower.fAttackSpeed = row.Measure(5);
    tower.fRange = row.Measure(6);
    tower.iTimeOfTranning = row.Amount(7);
    tower.iHP = row.Amount(8);
    // The table has one column for hit points, so a fresh tower starts at its maximum.
    tower.iMaxHp = tower.iHP;
    tower.bCanKillInfantry = row.YesFlag(9);
    tower.bCanKillAirForce = row.YesFlag(10);
    tower.iPriceToBuy = row.Amount(11);
    tower.iPriceToUpgrade = row.Amount(12);
    tower.iValueOfSell = row.Amount(13);
    tower.iLevelToUnlock = row.Amount(14);
    tower.fMoveSpeed = row.Measure(15);
    tower.iPriceGemToUnlock = row.Amount(16);
    tower.iBullet = row.Amount(17);
    return tower;
}

EnemyData TableColumns::ReadEnemy(CsvRow& row) {
    EnemyData enemy;
    enemy.strID = row.Text(0);
    enemy.strName = row.Text(1);
    enemy.strContent = row.Text(2);
    enemy.iDamage = row.Amount(3);
    enemy.fShootingSpeed = row.Measure(4);
    enemy.fMoveSpeed = row.Measure(5);
    enemy.fRange = row.Measure(6);
    enemy.iHP = row.Amount(7);
    // As with towers, column 7 gives both the current and the full hit points.
    enemy.iMaxHp = enemy.iHP;
    enemy.bIsInfantry = row.YesFlag(8);
    enemy.bIsAirForece = row.YesFlag(9);
    enemy.bBoss = row.YesFlag(10);
    enemy.iCoin = row.Amount(11);
    return enemy;
}

ShopData TableColumns::ReadShop(CsvRow& row) {
    ShopData pack;
    pack.strId = row.Text(0);
    pack.strPackName = row.Text(1);
    // Columns 2, 6 and 7 are designer's notes.
    pack.iCoinValueToAdd = row.Amount(3);
    pack.iValueToAdd = row.Amount(4);
    pack.iPriceGem = row.Amount(5);
    // Lower-cased first, so "Shop Coin" and "shop coin" are the same kind. Other text matches
    // neither branch and leaves the field at its default, Reserved.
    const std::string kind = row.LowerCased(8);
    if (kind == "shop coin") {
        pack.eKindOfShop = ShopData::KIND_OF_SHOP::ShopCoin;
    } else if (kind == "shop skill") {
        pack.eKindOfShop = ShopData::KIND_OF_SHOP::ShopSkill;
    }
    pack.strContent = row.Text(9);
    return pack;
}

UpgradeData TableColumns::ReadUpgrade(CsvRow& row) {
    UpgradeData upgrade;
    upgrade.strId = row.Text(0);
    upgrade.strName = row.Text(1);
    upgrade.strContent = row.Text(2);
    // Column 3 is a designer's note.
    upgrade.fFactorUp = row.Measure(4);
    upgrade.fFactorDown = row.Measure(5);
    upgrade.fValueBeAfterActived = row.Measure(6);
    upgrade.fValueDefaul = row.Measure(7);
    // Three separate price columns, one per star colour.
    upgrade.iPrice_star_white = row.Amount(8);
    upgrade.iPrice_star_blue = row.Amount(9);
    upgrade.iPrice_star_yellow = row.Amount(10);
    return upgrade;
}

}  // namespace game
