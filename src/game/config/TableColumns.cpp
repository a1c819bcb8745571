#include "game/config/TableColumns.h"

namespace game {

MyTowerData TableColumns::ReadTower(CsvRow& row) {
    MyTowerData tower;
    tower.strID = row.Text(0);
    tower.strName = row.Text(1);
    tower.strContent = row.Text(2);
    // Column 3 is a designer's note.
    tower.iDamage = row.Integer(4);
    tower.fAttackSpeed = row.Decimal(5);
    tower.fRange = row.Decimal(6);
    tower.iTimeOfTranning = row.Integer(7);
    tower.iHP = row.Integer(8);
    tower.iMaxHp = tower.iHP;
    tower.bCanKillInfantry = row.YesFlag(9);
    tower.bCanKillAirForce = row.YesFlag(10);
    tower.iPriceToBuy = row.Integer(11);
    tower.iPriceToUpgrade = row.Integer(12);
    tower.iValueOfSell = row.Integer(13);
    tower.iLevelToUnlock = row.Integer(14);
    tower.fMoveSpeed = row.Decimal(15);
    tower.iPriceGemToUnlock = row.Integer(16);
    tower.iBullet = row.Integer(17);
    return tower;
}

EnemyData TableColumns::ReadEnemy(CsvRow& row) {
    EnemyData enemy;
    enemy.strID = row.Text(0);
    enemy.strName = row.Text(1);
    enemy.strContent = row.Text(2);
    enemy.iDamage = row.Integer(3);
    enemy.fShootingSpeed = row.Decimal(4);
    enemy.fMoveSpeed = row.Decimal(5);
    enemy.fRange = row.Decimal(6);
    enemy.iHP = row.Integer(7);
    enemy.iMaxHp = enemy.iHP;
    enemy.bIsInfantry = row.YesFlag(8);
    enemy.bIsAirForece = row.YesFlag(9);
    enemy.bBoss = row.YesFlag(10);
    enemy.iCoin = row.Integer(11);
    return enemy;
}

ShopData TableColumns::ReadShop(CsvRow& row) {
    ShopData pack;
    pack.strId = row.Text(0);
    pack.strPackName = row.Text(1);
    // Columns 2, 6 and 7 are designer's notes.
    pack.iCoinValueToAdd = row.Integer(3);
    pack.iValueToAdd = row.Integer(4);
    pack.iPriceGem = row.Integer(5);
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
    upgrade.fFactorUp = row.Decimal(4);
    upgrade.fFactorDown = row.Decimal(5);
    upgrade.fValueBeAfterActived = row.Decimal(6);
    upgrade.fValueDefaul = row.Decimal(7);
    upgrade.iPrice_star_white = row.Integer(8);
    upgrade.iPrice_star_blue = row.Integer(9);
    upgrade.iPrice_star_yellow = row.Integer(10);
    return upgrade;
}

}  // namespace game
