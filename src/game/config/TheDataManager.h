#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/io/BackgroundFileWriter.h"
#include "game/config/Difficulty.h"
#include "game/config/EnemyData.h"
#include "game/config/MyTowerData.h"
#include "game/config/PlayerDataFile.h"
#include "game/config/ShopData.h"
#include "game/config/ShopKinds.h"
#include "game/config/ThePlayerData.h"
#include "game/config/TowerKinds.h"
#include "game/config/UpgradeData.h"
#include "game/config/UpgradeKinds.h"
#include "game/foundation/ManagerInstance.h"

namespace game {

// The one long-lived holder of the balance tables and the player record. At its
// first frame it reads the tables and loads (or creates) the save file; from then
// on every subsystem asks it for records. Lookups hand out the table's shared
// record: a holder that changes values works on its own Clone. A re-read replaces
// the records; those already handed out stay valid for their holders.
//
// The tables ship with the game, so a malformed one (a non-number in a numeric
// column, a row with too few fields, a row the game needs missing) stops start-up
// with one message naming the file, the line and the column, and a non-zero exit.
class TheDataManager : public engine::Component {
public:
    using TOWER = TheEnumManager::TOWER;
    using TOWER_LEVEL = TheEnumManager::TOWER_LEVEL;
    using UPGRADE = TheEnumManager::UPGRADE;
    using STAR = TheEnumManager::STAR;
    using KIND_OF_SHOP = TheEnumManager::KIND_OF_SHOP;

    struct ICON_TOWER {
        TOWER eTower;
        std::string sprIcon;  // sprite name
    };

    static TheDataManager* Instance() { return ManagerInstance<TheDataManager>::Get(); }

    // The player record; the game changes it through PlayerRecord.
    // Kept in the running world's state, so a new world starts afresh.
    struct Shared {
        ThePlayerData THE_PLAYER_DATA;
        bool bPlayerDataLoaded = false;
        std::vector<std::string> EnemyRowsTheLevelsSend;
    };
    static ThePlayerData& THE_PLAYER_DATA() { return engine::State<Shared>().THE_PLAYER_DATA; }
    // Set once start-up has read (or made) the player record; screens that show it
    // wait for this.
    static bool& bPlayerDataLoaded() { return engine::State<Shared>().bPlayerDataLoaded; }
    // The enemy rows that the game's levels send, told by the boot before start-up reads
    // the tables (the levels sit above them). Each must have its row: an enemy without
    // one would stand in the battle with no hit points, and its wave would never end.
    static std::vector<std::string>& EnemyRowsTheLevelsSend() {
        return engine::State<Shared>().EnemyRowsTheLevelsSend;
    }

    // The persistent data folder followed by "/PlayerData.xml".
    std::string PATH_OF_PLAYER_DATA_XML;
    // Resource paths of the tables.
    std::string TOWER_CONFIG_CSV_FILE = "data/towers.csv";
    std::vector<std::shared_ptr<MyTowerData>> TOWER_CONFIG;
    std::vector<ICON_TOWER> LIST_ICON_TOWER;
    std::string ENEMY_CONFIG_CSV_FILE = "data/enemies.csv";
    std::vector<std::shared_ptr<EnemyData>> ENEMY_CONFIG;
    std::string SHOP_CONFIG_CSV_FILE = "data/shop.csv";
    std::vector<std::shared_ptr<ShopData>> SHOP_CONFIG;
    std::string UPGRADE_CONFIG_CSV = "data/upgrades.csv";
    std::vector<std::shared_ptr<UpgradeData>> UPGRADE_CONFIG;
    std::string TIPS_FILE = "data/tips.txt";
    std::vector<std::string> LIST_TIPS;

    // Set when start-up found the save file damaged: it was kept aside and a new
    // record written. The notice popup tells the player once, then clears it.
    bool bSaveFileWasDamaged = false;

    // Each replaces its table with the records of its resource. False after a data
    // error, which has then stopped the game.
    bool ReadFileCSV_TowerConfig();
    bool ReadFileCSV_EnemyConfig();
    bool ReadFileCSV_ShopConfig();
    bool ReadFileCSV_UpgradeConfig();

    // The first record with exactly this id, or null.
    std::shared_ptr<MyTowerData> GetTowerData(const std::string& _id) const;
    // The record of the kind at the level, with both written into it; null (and
    // logged) when the table has no such row.
    std::shared_ptr<MyTowerData> GetTowerData(TOWER eTower, TOWER_LEVEL eTowerLevel) const;
    std::shared_ptr<EnemyData> GetEnemyData(const std::string& _id) const;
    // The pack with this id, else the first pack; null only for an empty table.
    std::shared_ptr<ShopData> GetShopData(const std::string& _id) const;
    std::vector<std::shared_ptr<ShopData>> ListShopData(KIND_OF_SHOP eKindOfShop) const;
    std::shared_ptr<UpgradeData> GetUpgradeData(UPGRADE eUpgrade) const;
    // The upgrade table as the records' scaling steps read it.
    UpgradeLookup Upgrades() const;
    // Stars of the colour spent on the active upgrades.
    std::int32_t GetTotalStarWasUsed(STAR eStarKind) const;
    // The kind's icon, else the first icon.
    ICON_TOWER GetIconTower(TOWER eTower) const;
    // The tip at the index; an index at or past the end gives the last tip.
    std::string GetTips(std::int32_t _index) const;
    std::string GetRandomTips() const;
    // Unlocks every kind whose level_1 row asks for no more levels won in Normal
    // than the player has; the record is saved at the frame's save point. Never locks
    // a kind.
    void SetUnlockTower();

    // Saves THE_PLAYER_DATA in one step on the save writer's thread, so the frame goes on
    // at once; false (and logged) when the record cannot be saved, or when a damaged save
    // file that could not be moved aside must not be overwritten. A write that fails
    // later is logged and told through TakeSaveNotice.
    bool SerialzerPlayerData();
    // The record has changed: it is saved at this frame's save point.
    void MarkPlayerRecordChanged() { bPlayerRecordChanged = true; }
    // The save point: saves the record when it has changed since the last save.
    void SaveChangedPlayerRecord();
    // Waits until every save asked for is on disk.
    void FlushSaves();
    // What the player must be told about saving (progress not being saved, a save that
    // failed), once; nothing when all is well or it was already taken. A failed save is
    // told once per run, however often it fails.
    std::optional<std::string> TakeSaveNotice();
    // The save file's record, or why there is none (missing, or damaged and kept aside).
    PlayerDataFile::LoadResult DeserialzerPlayerData() const;
    // Starts the game over: a new record and file, fresh tables. Nothing at all when
    // there is no save file. True when it started over; the caller then shows the menu.
    bool ResetGame();

protected:
    void Awake() override;
    void Start() override;
    // The frame's save point, after every Update.
    void LateUpdate() override;
    // The game closing still saves a change of its last frame.
    void OnDestroy() override;

private:
    bool bPlayerRecordChanged = false;

    void LoadPlayerData();
    void SaveFailed(const std::string& reason);
    void ReadTips();
    // False after a data error, which is logged and quits with a non-zero status.
    static bool Succeeded(const std::optional<std::string>& dataError);

    // Why saving is refused: the damaged file is still where a save would go.
    std::optional<std::string> saveRefusal_;
    // Made at the first save; destroying it finishes the last save.
    std::unique_ptr<engine::BackgroundFileWriter> saveWriter_;
    std::optional<std::string> saveNotice_;
    bool saveFailureTold_ = false;
};

}  // namespace game
