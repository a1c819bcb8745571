#pragma once

#include <cstddef>

#include "game/config/CsvRow.h"
#include "game/config/EnemyData.h"
#include "game/config/MyTowerData.h"
#include "game/config/ShopData.h"
#include "game/config/UpgradeData.h"

namespace game {

// The column layouts of the four balance tables: which column fills which record
// field, and how many fields every row must have (the highest column read + 1).
// The records' own initialisation steps are not run here.
class TableColumns {
public:
    TableColumns() = delete;

    static constexpr std::size_t kTowerFieldCount = 18;
    static constexpr std::size_t kEnemyFieldCount = 12;
    static constexpr std::size_t kShopFieldCount = 10;
    static constexpr std::size_t kUpgradeFieldCount = 11;

    static MyTowerData ReadTower(CsvRow& row);
    static EnemyData ReadEnemy(CsvRow& row);
    static ShopData ReadShop(CsvRow& row);
    static UpgradeData ReadUpgrade(CsvRow& row);
};

}  // namespace game
