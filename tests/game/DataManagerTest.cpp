/*
 * Starts the data manager on small tables in a temporary folder and checks what it loads, what it
 * saves and how it refuses bad input. A test first edits the tables in memory and puts a save file
 * in place if it needs one, then writes the tables and runs a frame, in which the manager reads
 * both. Results are checked through the manager's lookups, the player record, the save file on
 * disk and the error lines in the log. The manager, the player record and the resource roots are
 * reached through statics, so the fixture must be set up before the harness and outlive it. The
 * last test runs the same start-up on the shipped tables.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "game/battle/EnemyKinds.h"
#include "game/config/PlayerDataFile.h"
#include "game/config/TheDataManager.h"
#include "game/config/TowerKindTable.h"
#include "game/ui/Note.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using game::PlayerDataFile;
using game::TheDataManager;
using game::ThePlayerData;
using TOWER = game::TheEnumManager::TOWER;
using TOWER_LEVEL = game::TheEnumManager::TOWER_LEVEL;
using UPGRADE = game::TheEnumManager::UPGRADE;
using STAR = game::TheEnumManager::STAR;
using KIND_OF_SHOP = game::TheEnumManager::KIND_OF_SHOP;

// Levels won in Normal from which each kind unlocks, in the fixture's tower table.
const std::map<TOWER, int> kLevelToUnlock = {
    {TOWER::tower_soldier, 0}, {TOWER::tower_archer, 0},         {TOWER::tower_cannonner, 2},
    {TOWER::tower_poison, 3},  {TOWER::tower_gunmen, 5},         {TOWER::tower_thunder, 5},
    {TOWER::tower_magic, 6},   {TOWER::tower_rocket_laucher, 8},
};

// A complete, well-formed set of small tables in a temporary asset root, which
// the resources are pointed at while the test runs. Tests change a table's text
// before the first frame, when the data manager reads them.
class FixtureTables {
public:
    // Points the resources at the folder while it is still empty; the files appear with Write(),
    // which has to come before the first frame.
    FixtureTables() : root_(fs::temp_directory_path() / ("velmora-tables-" + Unique())) {
        fs::create_directories(root_ / "data");
        engine::Resources::SetRoots({root_});
        tables_["towers.csv"] = Towers();
        // The last row repeats enemy_bad with 999 hit points instead of 40, so a lookup shows
        // which of the two rows it took.
        tables_["enemies.csv"] =
            "strID,strName,strContent,iDamage,fShootingSpeed,fMoveSpeed,fRange,iHP,"
            "bIsInfantry,bIsAirForece,bBoss,iCoin\n"
            "enemy_bad,Thug,weak,4,1.2,0.9,1.0,40,yes,no,no,4\n"
            "enemy_airship,Airship,flies,0,1.0,0.6,1.0,300,no,yes,no,20\n"
            "enemy_bad,Shadowed,a later duplicate,9,1,1,1,999,yes,no,no,1\n";
        // The shop keywords differ in case on purpose, and "shopcoin" lacks the space, so that
        // odd_pack loads as a row but belongs to neither the coin nor the skill shop.
        tables_["shop.csv"] =
            "strId,strPackName,icon,iCoinValueToAdd,iValueToAdd,iPriceGem,note,note,"
            "eKindOfShop,strContent\n"
            "coin_pack_1,Pouch,i,300,0,10,,,shop coin,\n"
            "skill_freeze,Freeze x3,i,0,3,45,,,SHOP SKILL,Freezes enemies\n"
            "coin_pack_2,Chest,i,900,0,25,,,Shop Coin,\n"
            "odd_pack,Odd,i,1,1,1,,,shopcoin,listed by no shop\n";
        tables_["upgrades.csv"] = Upgrades();
        // Mixes both kinds of line end with a blank line; exactly three tips must come out,
        // without a carriage return.
        tables_["tips.txt"] = "First tip.\r\nSecond tip.\n\nThird tip.\n";
    }
    // Puts the default roots back before the folder goes. The error code overload keeps a failed
    // removal from throwing out of the destructor.
    ~FixtureTables() {
        engine::Resources::SetRoots({});
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // Gives the text itself, to be edited in place. A file name not yet in the map gets an empty
    // text, which Write() leaves out.
    std::string& operator[](const std::string& file) { return tables_[file]; }
    // Writes the tables as they are now; a table set to "" is left out.
    void Write() const {
        for (const auto& [file, text] : tables_) {
            if (!text.empty()) {
                std::ofstream(root_ / "data" / file, std::ios::binary) << text;
            }
        }
    }
    fs::path PathOf(const std::string& file) const { return root_ / "data" / file; }
    // A level file beside the tables, whose enemy kinds the enemy table must hold.
    void AddLevel(std::int32_t number, const std::string& enemies) const {
        // The level goes to disk at once, unlike the tables. The enemies argument is pasted in as
        // JSON, so it must be a whole array, such as ["enemy_bad"].
        fs::create_directories(root_ / "Levels");
        std::ofstream(root_ / "Levels" / ("LEVEL_" + std::to_string(number) + ".json"))
            << R"({"LIST_CONFIG_ENEMY_FOR_LEVEL": )" << enemies
            << R"(, "ROADS": [[[-9, 0], [9, 0]]], "MARK_GROUP": [[-8, 0]], "TowerPos": []})";
    }

private:
    // A random folder name keeps test processes that run side by side out of each other's tables.
    static std::string Unique() { return std::to_string(std::random_device{}()); }

    // Each kind's level n has damage 10 + n, range 2.0, attack speed 1.5, price 100.
    static std::string Towers() {
        std::string text =
            "strID,strName,strContent,role,iDamage,fAttackSpeed,fRange,iTimeOfTranning,iHP,"
            "bCanKillInfantry,bCanKillAirForce,iPriceToBuy,iPriceToUpgrade,iValueOfSell,"
            "iLevelToUnlock,fMoveSpeed,iPriceGemToUnlock,iBullet\n";
        for (const auto& [kind, unlock] : kLevelToUnlock) {
            for (int level = 1; level <= 4; ++level) {
                text += game::ToString(kind) + "_level_" + std::to_string(level) +
                        ",Name,About,x," + std::to_string(10 + level) +
                        ",1.5,2.0,10,100,yes,no,100,50,40," + std::to_string(unlock) +
                        ",1.2,30,1\n";
            }
        }
        return text;
    }

    // Every upgrade: 20 % up, 10 % down, one white star.
    static std::string Upgrades() {
        std::string text =
            "strId,strName,strContent,group,fFactorUp,fFactorDown,fValueBeAfterActived,"
            "fValueDefaul,iPrice_star_white,iPrice_star_blue,iPrice_star_yellow\n";
        // Walks the whole enum, so a new upgrade gets its row here by itself; the tests that
        // expect 35 upgrades still have to be changed by hand.
        for (int i = 0; i < game::EnumCount<UPGRADE>(); ++i) {
            text += game::ToString(static_cast<UPGRADE>(i)) + ",Name,About,g,20,10,0,3.0,1,0,0\n";
        }
        return text;
    }

    fs::path root_;
    // Keyed by the bare file name. Changes stay in memory until Write().
    std::map<std::string, std::string> tables_;
};

// Replaces the whole line that starts with the row id.
void ReplaceRow(std::string& table, const std::string& id, const std::string& row) {
    // The line feed before the id and the comma after it make the match a whole first field, so an
    // id that is the start of a longer one is not mistaken for it. If nothing matches, find gives
    // npos, and adding 1 wraps it to 0, which the next line catches.
    const std::size_t start = table.find("\n" + id + ",") + 1;
    ASSERT_NE(start, 0u) << id;
    // Stops short of the line feed, so the following rows keep their line numbers.
    table.replace(start, table.find('\n', start) - start, row);
}

void RemoveRow(std::string& table, const std::string& id) {
    const std::size_t start = table.find("\n" + id + ",") + 1;
    ASSERT_NE(start, 0u) << id;
    // Takes the line feed as well, so no blank line stays behind and the later rows move up by
    // one.
    table.erase(start, table.find('\n', start) - start + 1);
}

// Boots one game per test. Tests prepare tables and save file in their body and then call
// StartGame(), since what they change afterwards comes too late for the first read.
class DataManagerTest : public ::testing::Test {
protected:
    // Writes the tables, then runs the first frame, at which the manager starts.
    void StartGame() {
        tables_.Write();
        harness_.Frames(1);
    }
    fs::path SaveFile() const { return harness_.dataFolder() / "PlayerData.xml"; }
    // Usable as soon as the harness exists, even before the first frame: one test sets the save
    // path through it ahead of StartGame().
    TheDataManager& Data() { return *TheDataManager::Instance(); }
    // Returns the error lines in log order. Tests compare the whole list, so an unexpected extra
    // error fails them too.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : harness_.logLines()) {
            if (line.level == engine::LogLevel::Error) {
                errors.push_back(line.text);
            }
        }
        return errors;
    }

    // Must stay above harness_: members are built in this order and destroyed in reverse, so the
    // roots point at the fixture before the harness is built, and the harness is gone before the
    // folder is removed.
    FixtureTables tables_;
    testing_support::Harness harness_{true};
};

TEST_F(DataManagerTest, FirstRunReadsTheTablesAndWritesADefaultRecord) {
    StartGame();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_EQ(Data().PATH_OF_PLAYER_DATA_XML, SaveFile().string());
    // Eight kinds with four levels each make 32. The enemy and shop counts below include the
    // duplicate enemy_bad and the pack that no shop lists, so loading drops neither.
    EXPECT_EQ(Data().TOWER_CONFIG.size(), 32u);
    EXPECT_EQ(Data().ENEMY_CONFIG.size(), 3u);
    EXPECT_EQ(Data().SHOP_CONFIG.size(), 4u);
    EXPECT_EQ(Data().UPGRADE_CONFIG.size(), 35u);
    EXPECT_EQ(TheDataManager::THE_PLAYER_DATA(), ThePlayerData{});
    const PlayerDataFile::LoadResult saved = PlayerDataFile::Load(SaveFile());
    EXPECT_EQ(saved.status, PlayerDataFile::Status::Loaded);
    EXPECT_EQ(saved.record, ThePlayerData{});
    EXPECT_FALSE(Data().bSaveFileWasDamaged);
}

TEST_F(DataManagerTest, UpgradesCopyTheLoadedFlagsAndTowersFoldThemIn) {
    ThePlayerData player;
    player.iPlayerGem = 500;
    player.SetActiveOfUpgradeSystem("TowerArcher_MoreDamage", true);
    player.SetActiveOfUpgradeSystem("Other_MoreAttackSpeedForAllTower", true);
    // A flag stored as false must act like one that was never stored, as for Reinforcement_MoreHp
    // below.
    player.SetActiveOfUpgradeSystem("TowerMagic_MoreDamage", false);
    ASSERT_TRUE(PlayerDataFile::Save(player, SaveFile()));
    StartGame();

    EXPECT_EQ(TheDataManager::THE_PLAYER_DATA(), player);
    EXPECT_TRUE(Data().GetUpgradeData(UPGRADE::TowerArcher_MoreDamage)->isActived);
    EXPECT_FALSE(Data().GetUpgradeData(UPGRADE::TowerMagic_MoreDamage)->isActived);
    EXPECT_FALSE(Data().GetUpgradeData(UPGRADE::Reinforcement_MoreHp)->isActived);
    // 13 + trunc(13 × 0.2) = 15; every kind attacks 10 % more often.
    const auto archer = Data().GetTowerData("tower_archer_level_3");
    EXPECT_EQ(archer->iDamage, 15);
    // The speed is a time between shots, so the upgrade lowers it: 1.5 less 10 % is 1.35. The
    // magic tower gets the same cut from the all-tower upgrade but keeps its damage of 10 + 3 =
    // 13, as its own damage upgrade is off.
    EXPECT_FLOAT_EQ(archer->fAttackSpeed, 1.35f);
    const auto magic = Data().GetTowerData("tower_magic_level_3");
    EXPECT_EQ(magic->iDamage, 13);
    EXPECT_FLOAT_EQ(magic->fAttackSpeed, 1.35f);
    // Soldiers take neither.
    EXPECT_EQ(Data().GetTowerData("tower_soldier_level_1")->fAttackSpeed, 1.5f);
}

TEST_F(DataManagerTest, DamagedSaveIsKeptAsideAndStartUpGoesOn) {
    ASSERT_TRUE(engine::Files::WriteFileAtomic(SaveFile(), "this is not a save file"));
    StartGame();

    EXPECT_TRUE(Data().bSaveFileWasDamaged);
    EXPECT_EQ(TheDataManager::THE_PLAYER_DATA(), ThePlayerData{});
    // A fresh default record has taken the place of the damaged file, so the next start finds a
    // readable save.
    EXPECT_EQ(PlayerDataFile::Load(SaveFile()).status, PlayerDataFile::Status::Loaded);
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(harness_.dataFolder())) {
        // The rest of the name varies from run to run, so the copy is found by its prefix. The
        // check below wants exactly one copy, with its bytes unchanged.
        if (entry.path().filename().string().starts_with("PlayerData.xml.damaged-")) {
            kept.push_back(*engine::Files::ReadFile(entry.path()));
        }
    }
    EXPECT_EQ(kept, std::vector<std::string>{"this is not a save file"});
    EXPECT_EQ(Data().TOWER_CONFIG.size(), 32u);
    EXPECT_FALSE(engine::Application::quitRequested());
}

// A damaged save that cannot be renamed aside (here its ".damaged-<UTC>" name is past
// the longest path, while the save and its temporary files are not) stays the only copy.
TEST_F(DataManagerTest, ADamagedSaveThatCannotBeMovedAsideIsNeverOverwritten) {
    // The longest path on Linux: PATH_MAX is 4096 and counts the terminating null.
    constexpr std::size_t kLongestPath = 4095;
    fs::path folder = harness_.dataFolder();
    const std::size_t saveName = std::string("/PlayerData.xml").size();
    // Leaves room for ".PlayerData.xml.tmp-<pid>-<n>" but not for ".damaged-<UTC>".
    const std::size_t length = kLongestPath - 20;
    // Adds folders of at most 200 characters, because one name may not exceed 255 bytes. The slash
    // that the append inserts is not counted in room, so the finished save path is 4075 or 4076
    // bytes long and leaves at least 19 bytes below the limit.
    while (folder.string().size() + saveName < length) {
        const std::size_t room = length - saveName - folder.string().size();
        folder /= std::string(std::min<std::size_t>(200, room), 'd');
    }
    fs::create_directories(folder);
    const fs::path save = folder / "PlayerData.xml";
    ASSERT_TRUE(engine::Files::WriteFileAtomic(save, "damaged progress"));
    // Set before the first frame, so that the manager loads from this path instead of its usual
    // one.
    Data().PATH_OF_PLAYER_DATA_XML = save.string();
    StartGame();

    EXPECT_TRUE(Data().bSaveFileWasDamaged);
    // The save is refused outright, since writing would replace the only copy of the player's
    // progress.
    EXPECT_FALSE(Data().SerialzerPlayerData());
    Data().SetUnlockTower();  // a change, saved at the frame's save point
    // The player is told at once, by the notice popup, and only once.
    harness_.Frames(1);
    EXPECT_EQ(engine::Files::ReadFile(save), "damaged progress");
    EXPECT_TRUE(game::Note::IsShowing());
    // A search from the end that may match at position 0 only is a test for the prefix; the rest
    // of the notice is left open.
    EXPECT_EQ(game::Note::m_strContent().rfind("Your progress is not being saved: the save file is "
                                               "damaged and could not be moved aside (File name "
                                               "too long)",
                                               0),
              0u)
        << game::Note::m_strContent();
    // Nothing is left to take, because the popup has already used up the notice.
    EXPECT_FALSE(Data().TakeSaveNotice());
}

TEST_F(DataManagerTest, AFailedSaveIsToldOncePerRun) {
    StartGame();
    ASSERT_FALSE(Data().TakeSaveNotice());
    // The save path is a folder: every write fails.
    ASSERT_TRUE(engine::Files::Delete(SaveFile()));
    fs::create_directory(SaveFile());
    // Two failures in a row with no one asking in between. The true result just says that the
    // record was handed over; the outcome of the write is known after FlushSaves().
    for (int save = 0; save < 2; ++save) {
        ASSERT_TRUE(Data().SerialzerPlayerData()) << "handed to the writer";
        Data().FlushSaves();
    }
    // Taking the notice clears it, and the third failed save below must not raise a new one.
    EXPECT_EQ(Data().TakeSaveNotice(), "Your progress could not be saved (Is a directory).");
    EXPECT_TRUE(harness_.Logged("Could not write " + SaveFile().string() + ": Is a directory"));
    Data().SerialzerPlayerData();
    Data().FlushSaves();
    EXPECT_FALSE(Data().TakeSaveNotice());
}

TEST_F(DataManagerTest, TemporaryFilesOfAKilledSaveAreRemovedAtStart) {
    // No process can have this number, as it lies above the highest process id Linux allows, so
    // the file counts as left behind by a writer that is gone.
    const fs::path stale = harness_.dataFolder() / ".PlayerData.xml.tmp-999999999-0";
    const fs::path running =
        harness_.dataFolder() / (".PlayerData.xml.tmp-" + std::to_string(::getpid()) + "-77");
    // Its writer is just as dead, but the file belongs to another name, and the clean-up must keep
    // to the temporary files of the save.
    const fs::path other = harness_.dataFolder() / ".Other.xml.tmp-999999999-0";
    for (const fs::path& file : {stale, running, other}) {
        ASSERT_TRUE(engine::Files::WriteFileAtomic(file, "half a save"));
    }
    StartGame();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(running)) << "a writer still running keeps its file";
    EXPECT_TRUE(fs::exists(other));
}

TEST_F(DataManagerTest, LookupsMatchExactlyAndFallBackWhereTheyShould) {
    StartGame();
    TheDataManager& data = Data();

    EXPECT_EQ(data.GetTowerData("tower_archer_level_2")->iDamage, 12);
    // A different case or a stray carriage return finds nothing. These lookups by text log no
    // error, as the list checked further down holds only the one from the lookup by kind.
    EXPECT_EQ(data.GetTowerData("Tower_archer_level_2"), nullptr);
    EXPECT_EQ(data.GetTowerData("tower_archer_level_2\r"), nullptr);
    // The kind-and-level lookup writes both into the shared record.
    const auto barracks = data.GetTowerData(TOWER::tower_soldier, TOWER_LEVEL::level_2);
    EXPECT_EQ(barracks->eTower, TOWER::tower_soldier);
    EXPECT_EQ(barracks->eTowerLevel, TOWER_LEVEL::level_2);
    // Compares pointers: both lookups must hand out the same shared record and not a copy.
    EXPECT_EQ(data.GetTowerData("tower_soldier_level_2"), barracks);
    // No row exists for this kind, so the result is null and the missing key is logged.
    EXPECT_EQ(data.GetTowerData(TOWER::soldier, TOWER_LEVEL::level_1), nullptr);
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"data/towers.csv: the row soldier_level_1 is missing"});

    // The first row wins over a later duplicate.
    EXPECT_EQ(data.GetEnemyData("enemy_bad")->iHP, 40);
    EXPECT_TRUE(data.GetEnemyData("enemy_airship")->bIsAirForece);
    EXPECT_EQ(data.GetEnemyData("boss_bear"), nullptr);

    EXPECT_EQ(data.GetShopData("skill_freeze")->iValueToAdd, 3);
    // An unknown pack gives the first pack in the table, whereas unknown towers and enemies give
    // null.
    EXPECT_EQ(data.GetShopData("no_such_pack")->strId, "coin_pack_1");
    const auto ids = [](const std::vector<std::shared_ptr<game::ShopData>>& packs) {
        std::vector<std::string> names;
        for (const auto& pack : packs) {
            names.push_back(pack->strId);
        }
        return names;
    };
    // Keywords are lower-cased; without its space a keyword names no shop.
    EXPECT_EQ(ids(data.ListShopData(KIND_OF_SHOP::ShopCoin)),
              (std::vector<std::string>{"coin_pack_1", "coin_pack_2"}));
    EXPECT_EQ(ids(data.ListShopData(KIND_OF_SHOP::ShopSkill)),
              std::vector<std::string>{"skill_freeze"});
    // Reserved collects the packs whose keyword was not recognised.
    EXPECT_EQ(ids(data.ListShopData(KIND_OF_SHOP::Reserved)), std::vector<std::string>{"odd_pack"});

    EXPECT_EQ(data.GetUpgradeData(UPGRADE::Skill_MoreTimeForFreeze)->GetValueDefaul(), 3.0f);
    EXPECT_EQ(data.GetIconTower(TOWER::tower_thunder).eTower, TOWER::tower_thunder);
    // A kind without an icon gets the first one in the list, so the caller always has something to
    // draw.
    EXPECT_EQ(data.GetIconTower(TOWER::soldier).eTower, data.LIST_ICON_TOWER.front().eTower);
}

TEST_F(DataManagerTest, TipsPastTheEndGiveTheLastTip) {
    StartGame();
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "First tip."}, {1, "Second tip."}, {2, "Third tip."},
        {3, "Third tip."}, {99, "Third tip."},
    };
    for (const auto& [index, tip] : cases) {
        EXPECT_EQ(Data().GetTips(index), tip) << index;
    }
    std::set<std::string> drawn;
    // With an even draw, the chance that one of the three tips is missing after 60 draws is about
    // 3 × (2/3)^60, less than one in ten billion.
    for (int i = 0; i < 60; ++i) {
        drawn.insert(Data().GetRandomTips());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"First tip.", "Second tip.", "Third tip."}));
}

TEST_F(DataManagerTest, SetUnlockTowerUnlocksTheKindsTheLevelsWonAllowAndSaves) {
    ThePlayerData player;
    // Levels count from 0, so this is five wins. Kinds that need exactly 5 open, tower_magic with
    // 6 stays locked, and the rocket tower with 8 is open only because it was bought.
    for (int level = 0; level < 5; ++level) {
        player.SetStar(level, 3, game::TheEnumManager::DIFFICUFT::Normal);
    }
    player.SetUnlockTower(TOWER::tower_rocket_laucher, true);  // bought in the shop
    ASSERT_TRUE(PlayerDataFile::Save(player, SaveFile()));
    StartGame();

    Data().SetUnlockTower();
    harness_.Frames(1);  // the frame's save point
    const ThePlayerData saved = PlayerDataFile::Load(SaveFile()).record;
    // Checks both the record in memory and the one read back from disk, so an unlock that was not
    // saved fails as well.
    for (const TOWER kind : game::kBuildableTowers) {
        const bool expected = kLevelToUnlock.at(kind) <= 5 || kind == TOWER::tower_rocket_laucher;
        EXPECT_EQ(TheDataManager::THE_PLAYER_DATA().CheckUnlockTower(kind), expected)
            << game::ToString(kind);
        EXPECT_EQ(saved.CheckUnlockTower(kind), expected) << game::ToString(kind);
    }
}

// The text the shop and the encyclopedia show names the very win after which the rule
// unlocks the kind: locked one win before it, unlocked by it.
TEST_F(DataManagerTest, EachKindsUnlockTextNamesTheWinThatUnlocksIt) {
    StartGame();
    for (const TOWER kind : game::kBuildableTowers) {
        SCOPED_TRACE(game::ToString(kind));
        const auto record = Data().GetTowerData(kind, game::TheEnumManager::TOWER_LEVEL::level_1);
        ASSERT_NE(record, nullptr);
        const int win = record->iLevelToUnlock;
        if (win <= 0) {
            EXPECT_EQ(record->UnlockText(), "Unlocked from the start");
            // Starts from an empty record, so that the unlock comes from this call and not from an
            // earlier kind's turn.
            TheDataManager::THE_PLAYER_DATA() = ThePlayerData{};
            Data().SetUnlockTower();
            EXPECT_TRUE(TheDataManager::THE_PLAYER_DATA().CheckUnlockTower(kind));
            continue;
        }
        EXPECT_EQ(record->UnlockText(), "Unlocks after you win level " + std::to_string(win));
        // For tower_cannonner, which needs 2, this plays one win (still locked) and then two
        // (unlocked).
        for (const int won : {win - 1, win}) {
            ThePlayerData player;
            for (int level = 0; level < won; ++level) {
                player.SetStar(level, 1, game::TheEnumManager::DIFFICUFT::Normal);
            }
            // Replaces the whole record each time. Unlocks are kept once given, so those of the
            // run before would otherwise hide a kind that should be locked.
            TheDataManager::THE_PLAYER_DATA() = player;
            Data().SetUnlockTower();
            EXPECT_EQ(TheDataManager::THE_PLAYER_DATA().CheckUnlockTower(kind), won == win)
                << won << " levels won";
        }
    }
}

TEST_F(DataManagerTest, StarsUsedCountEachActiveUpgradeInItsOneColour) {
    // Prices white, blue, yellow.
    const std::vector<std::pair<UPGRADE, std::string>> prices = {
        {UPGRADE::TowerArcher_MoreDamage, "0,5,3"},  // yellow 3
        {UPGRADE::TowerMagic_MoreDamage, "4,0,0"},   // white 4
        {UPGRADE::TowerPoison_MoreRange, "2,6,0"},   // blue 6
        {UPGRADE::Enemy_ReduceDamage, "0,0,0"},      // white, free
        {UPGRADE::TowerThunder_MoreRange, "0,0,9"},  // not bought
    };
    ThePlayerData player;
    for (const auto& [upgrade, price] : prices) {
        const std::string id = game::ToString(upgrade);
        // The upgrades not listed keep their price of one white star, but they are inactive and
        // must not add to the total of 4.
        ReplaceRow(tables_["upgrades.csv"], id, id + ",Name,About,g,20,10,0,0," + price);
        player.SetActiveOfUpgradeSystem(id, upgrade != UPGRADE::TowerThunder_MoreRange);
    }
    ASSERT_TRUE(PlayerDataFile::Save(player, SaveFile()));
    StartGame();

    EXPECT_EQ(Data().GetTotalStarWasUsed(STAR::white), 4);
    EXPECT_EQ(Data().GetTotalStarWasUsed(STAR::blue), 6);
    EXPECT_EQ(Data().GetTotalStarWasUsed(STAR::yellow), 3);
    Data()
        .GetUpgradeData(UPGRADE::TowerMagic_MoreDamage)
        ->Active(false, TheDataManager::THE_PLAYER_DATA());
    // Switching off the only active upgrade with a white price brings the total down at once, as
    // it is worked out from the current flags.
    EXPECT_EQ(Data().GetTotalStarWasUsed(STAR::white), 0);
}

// Each case boots its own game, so this is not a DataManagerTest.
TEST(DataManager, MalformedShippedTableStopsStartUpWithOneMessage) {
    struct Case {
        const char* what;
        std::function<void(FixtureTables&)> spoil;
        std::string file;     // empty: the message names the resource
        std::string message;  // after the file name
    };
    const std::vector<Case> cases = {
        {"a word in a decimal column",
         [](FixtureTables& t) {
             ReplaceRow(
                 t["towers.csv"], "tower_soldier_level_1",
                 "tower_soldier_level_1,N,A,x,11,fast,2.0,10,100,yes,no,100,50,40,0,1.2,30,1");
         },
         "towers.csv", ":2: column 5 (fAttackSpeed): \"fast\" is not a number"},
        {"a decimal in an integer column",
         [](FixtureTables& t) {
             ReplaceRow(t["enemies.csv"], "enemy_airship",
                        "enemy_airship,A,B,0,1.0,0.6,1.0,300.5,no,yes,no,20");
         },
         "enemies.csv", ":3: column 7 (iHP): \"300.5\" is not a whole number"},
        {"damage that a damage upgrade would overflow",
         [](FixtureTables& t) {
             // The value fits an int, so it parses; the column's own limit refuses it. At no more
             // than 1000000, adding a percentage such as 20 % stays far below the int maximum.
             ReplaceRow(t["towers.csv"], "tower_archer_level_1",
                        "tower_archer_level_1,N,A,x,2147483647,1.5,2.0,10,100,yes,no,100,50,40,0,"
                        "1.2,30,1");
         },
         "towers.csv", ":10: column 4 (iDamage): \"2147483647\" is out of range (0 to 1000000)"},
        {"a negative price",
         [](FixtureTables& t) {
             ReplaceRow(t["shop.csv"], "coin_pack_1", "coin_pack_1,Pouch,i,300,0,-10,,,shop coin,");
         },
         "shop.csv", ":2: column 5 (iPriceGem): \"-10\" is out of range (0 to 1000000)"},
        {"a row with too few fields",
         [](FixtureTables& t) {
             ReplaceRow(t["shop.csv"], "coin_pack_2", "coin_pack_2,Chest,i,900");
         },
         "shop.csv", ":4: 4 fields, the table needs at least 10"},
        {"a missing tower row",
         [](FixtureTables& t) { RemoveRow(t["towers.csv"], "tower_thunder_level_4"); },
         "towers.csv", ": the row tower_thunder_level_4 is missing"},
        {"a missing upgrade row",
         [](FixtureTables& t) { RemoveRow(t["upgrades.csv"], "Boss_ReduceMovementSpeed"); },
         "upgrades.csv", ": the row Boss_ReduceMovementSpeed is missing"},
        {"an enemy kind a level sends without its row",
         [](FixtureTables& t) { t.AddLevel(1, R"(["enemy_bad", "enemy_bone"])"); }, "enemies.csv",
         ": the row enemy_bone is missing"},
        {"an empty enemy table under a level",
         [](FixtureTables& t) {
             // Keeps the header and its line feed only. Such a table reads without an error, so
             // the failure has to come from comparing it with the enemies the level sends.
             t["enemies.csv"] = t["enemies.csv"].substr(0, t["enemies.csv"].find('\n') + 1);
             t.AddLevel(1, R"(["enemy_bad"])");
         },
         "enemies.csv", ": the row enemy_bad is missing"},
        {"a missing table", [](FixtureTables& t) { t["shop.csv"] = ""; }, "",
         "data/shop.csv: the table is missing"},
    };
    for (const Case& c : cases) {
        FixtureTables tables;
        c.spoil(tables);
        tables.Write();
        // Declared after the tables and inside the loop, so each case gets a new game that is gone
        // before its tables are removed.
        testing_support::Harness harness(true);
        harness.Frames(1);
        std::vector<std::string> errors;
        for (const auto& line : harness.logLines()) {
            if (line.level == engine::LogLevel::Error) {
                errors.push_back(line.text);
            }
        }
        // A table that was found is named by its full path on disk; a missing one has no such
        // path, so the message uses the resource name.
        const std::string expected =
            c.file.empty() ? c.message : tables.PathOf(c.file).string() + c.message;
        // Exactly one line is allowed: the first problem ends start-up, and no follow-up errors
        // may bury it.
        EXPECT_EQ(errors, std::vector<std::string>{expected}) << c.what;
        EXPECT_TRUE(engine::Application::quitRequested()) << c.what;
        EXPECT_EQ(engine::Application::exitStatus(), EXIT_FAILURE) << c.what;
    }
}

TEST_F(DataManagerTest, TablesAfterTheBrokenOneAreNotRead) {
    // The word "nine" stands in the iHP column. The enemy table is read before the shop and tower
    // tables, so those two must still be empty.
    tables_["enemies.csv"] += "enemy_bone,Bones,x,1,1,1,1,nine,yes,no,no,1\n";
    StartGame();
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_TRUE(Data().SHOP_CONFIG.empty());
    EXPECT_TRUE(Data().TOWER_CONFIG.empty());
    // No record was written over a save file the game never got to read.
    EXPECT_FALSE(engine::Files::Exists(SaveFile()));
}

// The menu that follows is the notice's, through the scene change (NoteTest).
TEST_F(DataManagerTest, ResetGameStartsOverFromANewRecordAndFreshTables) {
    // Both scenes are registered with empty builders, since only the scene change matters here and
    // not what the scenes hold.
    engine::SceneManager::Register("Menu", [] {});
    engine::SceneManager::Register("Upgrade", [] {});
    ThePlayerData player;
    player.iPlayerGem = 999;
    player.SetActiveOfUpgradeSystem("TowerArcher_MoreDamage", true);
    ASSERT_TRUE(PlayerDataFile::Save(player, SaveFile()));
    harness_.LoadScene("Upgrade");
    StartGame();
    const auto heldBeforeReset = Data().GetTowerData("tower_archer_level_1");
    // 11 + trunc(11 × 0.2) = 13, so the upgrade from the save is in effect. After the reset the
    // same row must read plain 11 again.
    ASSERT_EQ(heldBeforeReset->iDamage, 13);

    EXPECT_TRUE(Data().ResetGame());
    harness_.Frames(1);

    ASSERT_NE(TheDataManager::Instance(), nullptr);  // it survives the scene change
    EXPECT_EQ(TheDataManager::THE_PLAYER_DATA(), ThePlayerData{});
    EXPECT_EQ(PlayerDataFile::Load(SaveFile()).record, ThePlayerData{});
    EXPECT_FALSE(Data().GetUpgradeData(UPGRADE::TowerArcher_MoreDamage)->isActived);
    EXPECT_EQ(Data().GetTowerData("tower_archer_level_1")->iDamage, 11);
    // A record handed out before the re-read stays valid for its holder.
    EXPECT_EQ(heldBeforeReset->iDamage, 13);
}

TEST_F(DataManagerTest, ResetGameWithoutASaveFileDoesNothing) {
    engine::SceneManager::Register("Menu", [] {});
    engine::SceneManager::Register("Upgrade", [] {});
    harness_.LoadScene("Upgrade");
    StartGame();
    // The first frame has written a default save, so it has to be removed to get the state under
    // test.
    ASSERT_TRUE(engine::Files::Delete(SaveFile()));
    // Marks the record in memory; if the reset replaced it in spite of its false result, the 7
    // would be lost.
    TheDataManager::THE_PLAYER_DATA().iPlayerGem = 7;

    EXPECT_FALSE(Data().ResetGame());
    harness_.Frames(1);

    EXPECT_EQ(TheDataManager::THE_PLAYER_DATA().iPlayerGem, 7);
    EXPECT_FALSE(engine::Files::Exists(SaveFile()));
}

TEST_F(DataManagerTest, TheFirstInstanceWinsAndADuplicateDestroysItself) {
    StartGame();
    TheDataManager* first = TheDataManager::Instance();
    // The reference turns null once its object is destroyed, which is how the test sees the
    // duplicate go.
    engine::Ref<engine::GameObject> duplicate =
        &engine::GameObject::Create("TheDataManager (scene copy)");
    duplicate->AddComponent<TheDataManager>();
    harness_.Frames(2);
    EXPECT_EQ(duplicate, nullptr);
    EXPECT_EQ(TheDataManager::Instance(), first);
    // Still 32 and not 64: the duplicate did not load the tables into the first instance again.
    EXPECT_EQ(first->TOWER_CONFIG.size(), 32u);
}

// The tables that ship with the game start it without a single complaint.
TEST(ShippedTables, StartTheGameCleanly) {
    // With no roots given, the resources fall back to the tables that ship with the game. This
    // also keeps the test independent of any fixture that ran before it.
    engine::Resources::SetRoots({});
    testing_support::Harness harness(true);
    harness.Frames(1);
    for (const auto& line : harness.logLines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    EXPECT_FALSE(engine::Application::quitRequested());
    const TheDataManager& data = *TheDataManager::Instance();
    EXPECT_EQ(data.UPGRADE_CONFIG.size(), 35u);
    // At least the eight buildable kinds with four levels each; the shipped table may hold further
    // rows.
    EXPECT_GE(data.TOWER_CONFIG.size(), 32u);
    // Goes through the whole enum, so adding an enemy kind without adding its row to the shipped
    // table fails here.
    for (int enemy = 0; enemy < game::EnumCount<game::TheEnumManager::ENEMY>(); ++enemy) {
        const std::string id =
            game::TheEnumManager::EnemyRowKey(static_cast<game::TheEnumManager::ENEMY>(enemy));
        EXPECT_NE(data.GetEnemyData(id), nullptr) << id;
    }
    EXPECT_FALSE(data.LIST_TIPS.empty());
}

}  // namespace
