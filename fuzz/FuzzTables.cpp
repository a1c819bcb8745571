// The four balance tables as the data manager reads them: every input is read as each
// table in turn, rows into records and the records' own set-up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/config/CsvTable.h"
#include "game/config/TableColumns.h"

namespace {

using game::CsvRow;
using game::TableColumns;

const game::UpgradeLookup kNoUpgrades = [](game::TheEnumManager::UPGRADE) {
    return static_cast<const game::UpgradeData*>(nullptr);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const game::CsvTable table("fuzz.csv", text);
    table.ForEachRow(TableColumns::kTowerFieldCount,
                     [](CsvRow& row) { TableColumns::ReadTower(row).Init(kNoUpgrades); });
    table.ForEachRow(TableColumns::kEnemyFieldCount, [](CsvRow& row) {
        game::EnemyData enemy = TableColumns::ReadEnemy(row);
        enemy.ConfigEnemyDataWithLevel(enemy.iHP, enemy.iCoin, enemy.iDamage);
    });
    table.ForEachRow(TableColumns::kShopFieldCount,
                     [](CsvRow& row) { TableColumns::ReadShop(row); });
    table.ForEachRow(TableColumns::kUpgradeFieldCount,
                     [](CsvRow& row) { TableColumns::ReadUpgrade(row); });
    return 0;
}
