/*
 * Loads the balance tables and the player record at start-up, answers lookups from them, and
 * writes the record back when it changes. Start reads in order of dependence: enemies and shop,
 * the player record, the upgrades, then the towers. Lookups scan a table in file order and return
 * its shared records. A change only sets a mark; LateUpdate turns the mark into a save, whose text
 * is built on the game's thread and written by a background writer. Write failures come back when
 * TakeSaveNotice is called.
 */
#include "game/config/TheDataManager.h"

#include <algorithm>
#include <cstdlib>
#include <locale>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/Application.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "game/config/CsvTable.h"
#include "game/config/TableColumns.h"
#include "game/config/TowerKindTable.h"
#include "game/foundation/SaturatingMath.h"

namespace game {

namespace {

using TOWER = TheEnumManager::TOWER;
using TOWER_LEVEL = TheEnumManager::TOWER_LEVEL;
using UPGRADE = TheEnumManager::UPGRADE;

// The first record whose id field equals the id exactly; later duplicates are shadowed.
template <class Record>
std::shared_ptr<Record> FindFirst(const std::vector<std::shared_ptr<Record>>& table,
                                  std::string Record::*idField, std::string_view id) {
    for (const auto& record : table) {
        if ((*record).*idField == id) {
            return record;
        }
    }
    return nullptr;
}

// Every tower row that the battle looks up: the four levels of every kind but the
// barracks' soldier, whose values are the barracks' rows.
std::vector<std::string> RequiredTowerRows() {
    // Built from the kind table and the level enum, so a kind or level added there makes its rows
    // required without an edit here.
    std::vector<std::string> ids;
    for (const TowerKind& kind : tower_kinds::kRows) {
        if (kind.eTower == TOWER::soldier) {
            continue;
        }
        for (std::int32_t level = 0; level < EnumCount<TOWER_LEVEL>(); ++level) {
            ids.push_back(
                TheEnumManager::TowerRowKey(kind.eTower, static_cast<TOWER_LEVEL>(level)));
        }
    }
    return ids;
}

// Every upgrade is read somewhere in the battle, so each needs its row.
std::vector<std::string> RequiredUpgradeRows() {
    std::vector<std::string> ids;
    for (std::int32_t upgrade = 0; upgrade < EnumCount<UPGRADE>(); ++upgrade) {
        ids.emplace_back(NameOf(static_cast<UPGRADE>(upgrade)));
    }
    return ids;
}

// Reads the table resource into a new list of records and checks that the
// required rows are there. The message of the first data error otherwise; the
// old list is then kept.
template <class Record, class ReadRow, class InitRecord>
std::optional<std::string> ReadTable(const std::string& resource, std::size_t fieldCount,
                                     ReadRow readRow, InitRecord initRecord,
                                     std::string Record::*idField,
                                     const std::vector<std::string>& requiredIds,
                                     std::vector<std::shared_ptr<Record>>& records) {
    const auto file = engine::Resources::FindFile(resource);
    if (!file) {
        return resource + ": the table is missing";
    }
    auto text = engine::Files::ReadFile(*file);
    if (!text) {
        return file->string() + ": the table cannot be read";
    }
    const CsvTable table(file->string(), std::move(*text));
    // Records gather in this local list and reach the caller's table only after all rows and
    // required ids have passed, so an error half way through cannot leave a mixed table.
    std::vector<std::shared_ptr<Record>> read;
    if (auto error = table.ForEachRow(fieldCount, [&](CsvRow& row) {
            // The init step runs on the finished record before it joins the list, so it can rely
            // on every column having been read.
            auto record = std::make_shared<Record>(readRow(row));
            initRecord(*record);
            read.push_back(std::move(record));
        })) {
        return error;
    }
    for (const std::string& id : requiredIds) {
        if (FindFirst(read, idField, id) == nullptr) {
            return table.fileName() + ": the row " + id + " is missing";
        }
    }
    records = std::move(read);
    return std::nullopt;
}

// For tables whose records need nothing beyond their columns. It is generic so that one lambda
// serves both enemies and shop packs.
constexpr auto kNoInit = [](auto&) {};

}  // namespace

void TheDataManager::Awake() {
    // A manager whose claim is refused sets up neither path nor icons; Start turns it away as
    // well.
    if (!ManagerInstance<TheDataManager>::Claim(*this)) {
        return;
    }
    // The object must outlive scene changes, because the tables and the save state live in it.
    engine::DontDestroyOnLoad(gameObject());
    PATH_OF_PLAYER_DATA_XML =
        (engine::Application::persistentDataPath() / "PlayerData.xml").string();
    for (const TOWER kind : kBuildableTowers) {
        LIST_ICON_TOWER.push_back({kind, TowerIcon(kind)});
    }
}

// The order matters: upgrade records copy their flags from the player record,
// and tower records fold in the active upgrades.
void TheDataManager::Start() {
    if (Instance() != this) {
        return;  // a duplicate, destroyed at the end of its first frame
    }
    // Numbers and lower-casing must never follow the user's locale.
    std::locale::global(std::locale::classic());
    ReadTips();
    // These tables need nothing from the player record, so an error in them ends start-up before
    // the save file is touched.
    if (!ReadFileCSV_EnemyConfig() || !ReadFileCSV_ShopConfig()) {
        return;
    }
    LoadPlayerData();
    if (!ReadFileCSV_UpgradeConfig()) {
        return;
    }
    ReadFileCSV_TowerConfig();
}

bool TheDataManager::Succeeded(const std::optional<std::string>& dataError) {
    if (!dataError) {
        return true;
    }
    engine::Debug::LogError(*dataError);
    engine::Application::Quit(EXIT_FAILURE);
    return false;
}

bool TheDataManager::ReadFileCSV_TowerConfig() {
    // Must see the upgrade table already filled, since each tower's Init reads the active upgrades
    // through this lookup.
    const UpgradeLookup upgrades = Upgrades();
    return Succeeded(ReadTable(
        TOWER_CONFIG_CSV_FILE, TableColumns::kTowerFieldCount, &TableColumns::ReadTower,
        [&](MyTowerData& tower) { tower.Init(upgrades); }, &MyTowerData::strID, RequiredTowerRows(),
        TOWER_CONFIG));
}

bool TheDataManager::ReadFileCSV_EnemyConfig() {
    return Succeeded(ReadTable(ENEMY_CONFIG_CSV_FILE, TableColumns::kEnemyFieldCount,
                               &TableColumns::ReadEnemy, kNoInit, &EnemyData::strID,
                               EnemyRowsTheLevelsSend(), ENEMY_CONFIG));
}

bool TheDataManager::ReadFileCSV_ShopConfig() {
    // No row is required here: an empty shop table is accepted, and GetShopData then returns null.
    return Succeeded(ReadTable(SHOP_CONFIG_CSV_FILE, TableColumns::kShopFieldCount,
                               &TableColumns::ReadShop, kNoInit, &ShopData::strId, {},
                               SHOP_CONFIG));
}

bool TheDataManager::ReadFileCSV_UpgradeConfig() {
    return Succeeded(ReadTable(
        UPGRADE_CONFIG_CSV, TableColumns::kUpgradeFieldCount, &TableColumns::ReadUpgrade,
        [](UpgradeData& upgrade) { upgrade.Init(THE_PLAYER_DATA()); }, &UpgradeData::strId,
        RequiredUpgradeRows(), UPGRADE_CONFIG));
}

void TheDataManager::ReadTips() {
    // Cleared before the file is looked for, so a missing file leaves no old tips behind.
    LIST_TIPS.clear();
    const auto text = engine::Resources::LoadText(TIPS_FILE);
    if (!text) {
        engine::Debug::LogWarning(TIPS_FILE + " is missing: the loading screen shows no tips");
        return;
    }
    // One tip per line; blank lines are gaps between tips.
    std::string_view rest = *text;
    // Takes one line per turn. For "a\r\n\nb" the first turn gives "a" without its carriage
    // return, the second an empty line that is skipped, and the third "b", which has no newline
    // after it.
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // The last line needs its own case: npos + 1 wraps to 0, so rest would stay the same and
        // the loop would never end.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            LIST_TIPS.emplace_back(line);
        }
    }
}

void TheDataManager::LoadPlayerData() {
    engine::Files::RemoveStaleTemporaries(PATH_OF_PLAYER_DATA_XML);
    PlayerDataFile::LoadResult loaded = DeserialzerPlayerData();
    // Stored whatever the status, so the game has a record to play with even when saving is
    // refused.
    THE_PLAYER_DATA() = std::move(loaded.record);
    bPlayerDataLoaded() = true;
    switch (loaded.status) {
        case PlayerDataFile::Status::Loaded:
            return;
        case PlayerDataFile::Status::Damaged:
            bSaveFileWasDamaged = true;
            if (loaded.keptAs.empty()) {
                // Any save now would destroy the only copy of the player's progress.
                saveRefusal_ = "the save file is damaged and could not be moved aside (" +
                               loaded.moveFailure + ")";
                saveNotice_ = "Your progress is not being saved: " + *saveRefusal_ + ".";
                return;
            }
            break;
        case PlayerDataFile::Status::Missing:
            break;
    }
    // Reached when the file was missing or the damaged one was moved aside. The path is free, so
    // the record gets its file at once.
    SerialzerPlayerData();
}

std::shared_ptr<MyTowerData> TheDataManager::GetTowerData(const std::string& _id) const {
    return FindFirst(TOWER_CONFIG, &MyTowerData::strID, _id);
}

std::shared_ptr<MyTowerData> TheDataManager::GetTowerData(TOWER eTower,
                                                          TOWER_LEVEL eTowerLevel) const {
    const std::string id = TheEnumManager::TowerRowKey(eTower, eTowerLevel);
    std::shared_ptr<MyTowerData> tower = GetTowerData(id);
    if (tower == nullptr) {
        engine::Debug::LogError(TOWER_CONFIG_CSV_FILE + ": the row " + id + " is missing");
        return nullptr;
    }
    // ReadTower fills neither field. They are written into the table's shared record, so every
    // holder of that record sees them.
    tower->eTower = eTower;
    tower->eTowerLevel = eTowerLevel;
    return tower;
}

std::shared_ptr<EnemyData> TheDataManager::GetEnemyData(const std::string& _id) const {
    return FindFirst(ENEMY_CONFIG, &EnemyData::strID, _id);
}

std::shared_ptr<ShopData> TheDataManager::GetShopData(const std::string& _id) const {
    if (auto pack = FindFirst(SHOP_CONFIG, &ShopData::strId, _id)) {
        return pack;
    }
    return SHOP_CONFIG.empty() ? nullptr : SHOP_CONFIG.front();
}

std::vector<std::shared_ptr<ShopData>> TheDataManager::ListShopData(
    KIND_OF_SHOP eKindOfShop) const {
    std::vector<std::shared_ptr<ShopData>> packs;
    for (const auto& pack : SHOP_CONFIG) {
        if (pack->eKindOfShop == eKindOfShop) {
            packs.push_back(pack);
        }
    }
    return packs;
}

std::shared_ptr<UpgradeData> TheDataManager::GetUpgradeData(UPGRADE eUpgrade) const {
    return FindFirst(UPGRADE_CONFIG, &UpgradeData::strId, NameOf(eUpgrade));
}

UpgradeLookup TheDataManager::Upgrades() const {
    // The raw pointer stays valid only while UPGRADE_CONFIG holds the record, so it must not be
    // kept across a re-read of the upgrades. The lookup also captures this manager and must not
    // outlive it.
    return [this](UPGRADE upgrade) { return GetUpgradeData(upgrade).get(); };
}

std::int32_t TheDataManager::GetTotalStarWasUsed(STAR eStarKind) const {
    std::int32_t used = 0;
    // Summed afresh from the active flags on each call, so no separate total has to be kept in
    // step. With active upgrades costing 2 and 3 of the asked colour and 4 of another, the result
    // is 5.
    for (const auto& upgrade : UPGRADE_CONFIG) {
        if (upgrade->isActived && upgrade->GetStarKind() == eStarKind) {
            used = saturating::Add(used, upgrade->GetPriceStar());
        }
    }
    return used;
}

TheDataManager::ICON_TOWER TheDataManager::GetIconTower(TOWER eTower) const {
    for (const ICON_TOWER& icon : LIST_ICON_TOWER) {
        if (icon.eTower == eTower) {
            return icon;
        }
    }
    // Needs a non-empty list, which Awake builds; front() on an empty one is undefined.
    return LIST_ICON_TOWER.front();
}

std::string TheDataManager::GetTips(std::int32_t _index) const {
    if (LIST_TIPS.empty()) {
        return {};
    }
    // The empty list has been dealt with above, as size() - 1 would wrap there. With five tips,
    // index -3 gives tip 0, 2 gives tip 2 and 7 gives tip 4.
    const std::size_t last = LIST_TIPS.size() - 1;
    return LIST_TIPS[std::min(static_cast<std::size_t>(std::max(_index, 0)), last)];
}

std::string TheDataManager::GetRandomTips() const {
    // With no tips the range is 0 to 0 and GetTips answers with empty text; its clamp also covers
    // a result equal to the size.
    return GetTips(engine::Random::Range(0, static_cast<std::int32_t>(LIST_TIPS.size())));
}

void TheDataManager::SetUnlockTower() {
    const std::int32_t level = THE_PLAYER_DATA().GetCurrentLevelOfPlayer();
    for (const TOWER kind : kBuildableTowers) {
        const auto firstLevel = GetTowerData(kind, TOWER_LEVEL::level_1);
        // Reaching the number is enough: at level 3 a row asking for 3 unlocks its kind, and one
        // asking for 4 leaves it as it was.
        if (firstLevel != nullptr && level >= firstLevel->iLevelToUnlock) {
            THE_PLAYER_DATA().SetUnlockTower(kind, true);
        }
    }
    // Set even when no kind was newly unlocked, so each call leads to a save.
    MarkPlayerRecordChanged();
}

void TheDataManager::SaveChangedPlayerRecord() {
    if (bPlayerRecordChanged) {
        // Cleared before saving, so one mark asks for one save. A refused save is tried again only
        // after the next mark.
        bPlayerRecordChanged = false;
        SerialzerPlayerData();
    }
}

void TheDataManager::LateUpdate() {
    SaveChangedPlayerRecord();
}

void TheDataManager::OnDestroy() {
    // This only hands the text over; the destruction of saveWriter_ that follows finishes the
    // write.
    SaveChangedPlayerRecord();
}

bool TheDataManager::SerialzerPlayerData() {
    if (saveRefusal_) {
        engine::Debug::LogWarning("The player record was not saved: " + *saveRefusal_);
        return false;
    }
    // The text is built here and moved to the writer, so the writer's thread never reads the live
    // record while the game changes it.
    std::optional<std::string> text =
        PlayerDataFile::FileText(THE_PLAYER_DATA(), PATH_OF_PLAYER_DATA_XML);
    if (!text) {
        SaveFailed("the record holds a value that cannot be saved");
        return false;
    }
    if (saveWriter_ == nullptr) {
        saveWriter_ = std::make_unique<engine::BackgroundFileWriter>();
    }
    saveWriter_->Write(PATH_OF_PLAYER_DATA_XML, std::move(*text));
    // True means the writer has taken the text, not that it is on disk.
    return true;
}

void TheDataManager::FlushSaves() {
    // No writer means no save has been handed over yet, so there is nothing to wait for.
    if (saveWriter_ != nullptr) {
        saveWriter_->Flush();
    }
}

void TheDataManager::SaveFailed(const std::string& reason) {
    // The flag outlasts the notice: TakeSaveNotice empties only the text, so a later failure sets
    // no new one.
    if (!saveFailureTold_) {
        saveFailureTold_ = true;
        saveNotice_ = "Your progress could not be saved (" + reason + ").";
    }
}

std::optional<std::string> TheDataManager::TakeSaveNotice() {
    // Failures wait in the writer until this is called, so they are neither logged nor told before
    // then.
    if (saveWriter_ != nullptr) {
        // The writer's thread cannot log; its failures are logged here.
        for (const std::string& failure : saveWriter_->TakeFailures()) {
            engine::Debug::LogError("Could not write " + PATH_OF_PLAYER_DATA_XML + ": " + failure);
            SaveFailed(failure);
        }
    }
    return std::exchange(saveNotice_, std::nullopt);
}

PlayerDataFile::LoadResult TheDataManager::DeserialzerPlayerData() const {
    // The file as the last save asked it to be.
    if (saveWriter_ != nullptr) {
        saveWriter_->Flush();
    }
    return PlayerDataFile::Load(PATH_OF_PLAYER_DATA_XML);
}

bool TheDataManager::ResetGame() {
    // A write still under way could otherwise finish after the delete and bring the old file back.
    FlushSaves();
    if (!engine::Files::Exists(PATH_OF_PLAYER_DATA_XML)) {
        return false;
    }
    if (!engine::Files::Delete(PATH_OF_PLAYER_DATA_XML)) {
        return false;
    }
    // The damaged file the game kept from being overwritten is gone by the player's choice.
    saveRefusal_.reset();
    // The refusal is lifted before this point, or the save below would be turned down. The record
    // is reset before the tables are read, because upgrades copy their flags from it and towers
    // then build on the upgrades.
    THE_PLAYER_DATA() = ThePlayerData{};
    SerialzerPlayerData();
    // Fresh upgrade flags, and tower records without the upgrades.
    return ReadFileCSV_EnemyConfig() && ReadFileCSV_ShopConfig() && ReadFileCSV_UpgradeConfig() &&
           ReadFileCSV_TowerConfig();
}

}  // namespace game
