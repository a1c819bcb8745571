/*
 * Tests the player's save record on two levels: its conversion to and from XML, and the encrypted
 * file that holds this XML as Base64. Reading tolerates missing and unknown elements but refuses
 * contradictory or impossible values, and saving refuses what reading would not accept. A file
 * that cannot be read is set aside under a new name and defaults are returned. The last tests kill
 * a child process during a save to show that the file holds either the old record or the new one
 * in full.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "game/config/PlayerDataFile.h"
#include "game/config/PlayerDataXml.h"
#include "game/config/TheEncryptionManager.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using game::PlayerDataFile;
using game::PlayerDataXml;
using game::TheEncryptionManager;
using game::ThePlayerData;
using Status = PlayerDataFile::Status;

// Written out here, not taken from the code, so a field moved in the record shows up.
const std::vector<std::string> kElementOrder = {
    "GAME_DIFFICUFT",
    "TESTING_MODE",
    "iGemFormWatchingAds",
    "UnlockTower_RocketLaucher",
    "UnlockTower_Poison",
    "UnlockTower_Thunder",
    "UnlockTower_Archer",
    "UnlockTower_Mage",
    "UnlockTower_Cannonner",
    "UnlockTower_Gunner",
    "iPlayerCoin",
    "iPlayerGem",
    "iCurrentLevel",
    "LIST_STAR_NORMAL",
    "LIST_STAR_HARD",
    "LIST_STAR_NIGHTMATE",
    "iSkillGuardian",
    "iSkillFreeze",
    "iSkillBoomFromSky",
    "iSkillMineOnRoad",
    "iSkillPoison",
    "LIST_ID_OF_UPGRADE_SYSTEM",
    "LIST_VALUE_OF_UPGRADE_SYSTEM",
    "iNumberOfGiftsReceived",
    "iCurrentYear",
    "iCurrentDayOfYear",
    "CURRENT_LEVEL_DIFFICUFT_MODE_NORMAL",
    "CURRENT_LEVEL_DIFFICUFT_MODE_HARD",
    "CURRENT_LEVEL_DIFFICUFT_MODE_NIGHTMATE",
    "iNumberOfTimePlayed_ModeNormal",
    "iNumberOfTimePlayed_ModeHard",
    "iNumberOfTimePlayed_ModeNightmate",
    "iNumberOfWinning_1star_ModeNormal",
    "iNumberOfWinning_2star_ModeNormal",
    "iNumberOfWinning_3star_ModeNormal",
    "iNumberOfWinning_1star_ModeHard",
    "iNumberOfWinning_2star_ModeHard",
    "iNumberOfWinning_3star_ModeHard",
    "iNumberOfWinning_1star_ModeNightmate",
    "iNumberOfWinning_2star_ModeNightmate",
    "iNumberOfWinning_3star_ModeNightmate",
    "iNumberOfDefeat_ModeNormal",
    "iNumberOfDefeat_ModeHard",
    "iNumberOfDefeat_ModeNightmate",
    "LIST_ID_OF_ARCHIVEMENT",
    "LIST_VALUE_OF_ARCHIVEMENT",
    "iPlayerScore",
};

// Every field away from its default, each int distinct, so a swapped pair shows.
ThePlayerData FullRecord() {
    ThePlayerData r;
    r.GAME_DIFFICUFT = ThePlayerData::DIFFICUFT::Nightmate;
    r.TESTING_MODE = true;
    r.iGemFormWatchingAds = 31;
    r.UnlockTower_RocketLaucher = r.UnlockTower_Poison = r.UnlockTower_Thunder = true;
    r.UnlockTower_Archer = r.UnlockTower_Mage = r.UnlockTower_Cannonner = true;
    r.UnlockTower_Gunner = true;
    r.iPlayerCoin = 201;
    r.iPlayerGem = 81;
    r.iCurrentLevel = 14;
    // The three modes get different lists, so mixing them up would show.
    r.LIST_STAR_NORMAL = {3, 2, 1, 3};
    r.LIST_STAR_HARD = {1, 0, 2, 0};
    r.LIST_STAR_NIGHTMATE = {0, 3, 0, 0};
    r.iSkillGuardian = 3;
    r.iSkillFreeze = 4;
    r.iSkillBoomFromSky = 5;
    r.iSkillMineOnRoad = 6;
    r.iSkillPoison = 7;
    // The ids try what XML handles specially: outer spaces, markup characters, letters outside
    // ASCII and control characters. An XML parser turns an unescaped carriage return into a line
    // feed, so this one survives only if the writer escapes it.
    r.LIST_ID_OF_UPGRADE_SYSTEM = {"TowerArcher_MoreDamage", " spaced id ", "<&\"'>", "ünï",
                                   "line\r\nbreak\ttab"};
    // As long as the id list, because the reader drops entries that have no partner.
    r.LIST_VALUE_OF_UPGRADE_SYSTEM = {true, false, true, true, false};
    r.iNumberOfGiftsReceived = 8;
    r.iCurrentYear = 2026;
    r.iCurrentDayOfYear = 357;
    r.CURRENT_LEVEL_DIFFICUFT_MODE_NORMAL = ThePlayerData::LEVEL_DIFFICIFT::Level_10;
    r.CURRENT_LEVEL_DIFFICUFT_MODE_HARD = ThePlayerData::LEVEL_DIFFICIFT::Level_2;
    r.CURRENT_LEVEL_DIFFICUFT_MODE_NIGHTMATE = ThePlayerData::LEVEL_DIFFICIFT::Level_7;
    // The fifteen counters get 100 to 114 in turn, so any two that are swapped differ.
    int32_t next = 100;
    // Pointers to members let one loop fill the counters; a new counter has to be added to this
    // list to be covered by the round trip.
    for (int32_t ThePlayerData::*counter :
         {&ThePlayerData::iNumberOfTimePlayed_ModeNormal,
          &ThePlayerData::iNumberOfTimePlayed_ModeHard,
          &ThePlayerData::iNumberOfTimePlayed_ModeNightmate,
          &ThePlayerData::iNumberOfWinning_1star_ModeNormal,
          &ThePlayerData::iNumberOfWinning_2star_ModeNormal,
          &ThePlayerData::iNumberOfWinning_3star_ModeNormal,
          &ThePlayerData::iNumberOfWinning_1star_ModeHard,
          &ThePlayerData::iNumberOfWinning_2star_ModeHard,
          &ThePlayerData::iNumberOfWinning_3star_ModeHard,
          &ThePlayerData::iNumberOfWinning_1star_ModeNightmate,
          &ThePlayerData::iNumberOfWinning_2star_ModeNightmate,
          &ThePlayerData::iNumberOfWinning_3star_ModeNightmate,
          &ThePlayerData::iNumberOfDefeat_ModeNormal, &ThePlayerData::iNumberOfDefeat_ModeHard,
          &ThePlayerData::iNumberOfDefeat_ModeNightmate}) {
        r.*counter = next++;
    }
    r.LIST_ID_OF_ARCHIVEMENT = {"first_win", ""};
    r.LIST_VALUE_OF_ARCHIVEMENT = {false, true};
    // The largest 32-bit value, to show that the top of the range is still read.
    r.iPlayerScore = 2147483647;
    return r;
}

// Wraps the children in a declaration and a root element. The attributes are glued to the element
// name, so they have to begin with a space.
std::string Document(const std::string& children,
                     const std::string& rootAttributes = std::string()) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ThePlayerData" + rootAttributes + ">" +
           children + "</ThePlayerData>";
}

// Names of the root's children, read from the writer's two-space indentation.
std::vector<std::string> ChildElementNames(const std::string& xml) {
    std::vector<std::string> names;
    // Exactly two spaces and then a name: list items are indented further and do not match, nor do
    // closing tags, whose slash is not a name character. A self-closing element such as
    // <LIST_STAR_NORMAL/> does match.
    const std::regex child("^  <([A-Za-z0-9_]+)");
    std::istringstream lines(xml);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, child)) {
            names.push_back(match[1]);
        }
    }
    return names;
}

TEST(PlayerDataXmlTest, WritesOneElementPerFieldInOrder) {
    const std::string xml = *PlayerDataXml::ToXml(ThePlayerData{}).xml;
    EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ThePlayerData>"))
        << xml;
    EXPECT_EQ(ChildElementNames(xml), kElementOrder);
    // Samples of each value kind in its default state: enum names as text, booleans in lower case,
    // and empty lists as self-closing elements.
    for (const char* element :
         {"<GAME_DIFFICUFT>Normal</GAME_DIFFICUFT>", "<TESTING_MODE>false</TESTING_MODE>",
          "<iGemFormWatchingAds>30</iGemFormWatchingAds>", "<LIST_STAR_NORMAL/>",
          "<LIST_VALUE_OF_ARCHIVEMENT/>",
          "<CURRENT_LEVEL_DIFFICUFT_MODE_HARD>Level_1</CURRENT_LEVEL_DIFFICUFT_MODE_HARD>"}) {
        EXPECT_NE(xml.find(element), std::string::npos) << element;
    }
}

TEST(PlayerDataXmlTest, ListsHoldOneTypedItemPerEntry) {
    const std::string xml = *PlayerDataXml::ToXml(FullRecord()).xml;
    EXPECT_EQ(ChildElementNames(xml), kElementOrder);
    // The third id, <&"'>, is written with four entities and a plain apostrophe.
    for (const char* item :
         {"<int>3</int>", "<boolean>true</boolean>", "<string>TowerArcher_MoreDamage</string>",
          "<string>&lt;&amp;&quot;'&gt;</string>", "<string></string>"}) {
        EXPECT_NE(xml.find(item), std::string::npos) << item;
    }
}

TEST(PlayerDataXmlTest, EveryFieldSurvivesARoundTrip) {
    // The default record covers empty lists, the full one covers values that differ from the
    // defaults.
    for (const ThePlayerData& record : {ThePlayerData{}, FullRecord()}) {
        const PlayerDataXml::ReadResult read =
            PlayerDataXml::FromXml(*PlayerDataXml::ToXml(record).xml);
        ASSERT_TRUE(read.record.has_value()) << read.error;
        EXPECT_EQ(*read.record, record);
    }
}

TEST(PlayerDataXmlTest, ReadingIsTolerant) {
    // expectedChange is applied to a default record, so a case states only what its XML changes
    // and the comparison also covers the untouched fields.
    struct Case {
        const char* name;
        std::string xml;
        std::function<void(ThePlayerData&)> expectedChange;
    };
    // Whitespace is treated differently by type: numbers and enum names are trimmed, while text
    // items keep their spaces. In the Hero case the nested iPlayerGem must not reach the record,
    // as only direct children of the root count.
    const Case cases[] = {
        {"missing elements keep their defaults", Document("<iPlayerGem>5</iPlayerGem>"),
         [](ThePlayerData& r) { r.iPlayerGem = 5; }},
        {"unknown elements are ignored",
         Document("<Hero><iPlayerGem>1</iPlayerGem></Hero><iSkillFreeze>9</iSkillFreeze>"),
         [](ThePlayerData& r) { r.iSkillFreeze = 9; }},
        {"schema namespaces on the root",
         Document("<TESTING_MODE>true</TESTING_MODE>",
                  " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                  " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""),
         [](ThePlayerData& r) { r.TESTING_MODE = true; }},
        {"space around values",
         Document("<iPlayerCoin>\n  7 </iPlayerCoin><GAME_DIFFICUFT> Hard\n</GAME_DIFFICUFT>"),
         [](ThePlayerData& r) {
             r.iPlayerCoin = 7;
             r.GAME_DIFFICUFT = ThePlayerData::DIFFICUFT::Hard;
         }},
        {"list items in order, strange children skipped",
         Document("<LIST_STAR_NORMAL><int>2</int><note/><int>3</int></LIST_STAR_NORMAL>"
                  "<LIST_STAR_HARD></LIST_STAR_HARD>"),
         [](ThePlayerData& r) {
             r.LIST_STAR_NORMAL = {2, 3};
         }},
        {"schema booleans and empty text items",
         Document("<LIST_ID_OF_ARCHIVEMENT><string/><string> a </string></LIST_ID_OF_ARCHIVEMENT>"
                  "<LIST_VALUE_OF_ARCHIVEMENT><boolean>1</boolean><boolean>0</boolean>"
                  "</LIST_VALUE_OF_ARCHIVEMENT>"),
         [](ThePlayerData& r) {
             r.LIST_ID_OF_ARCHIVEMENT = {"", " a "};
             r.LIST_VALUE_OF_ARCHIVEMENT = {true, false};
         }},
        {"a declaration naming another encoding",
         "<?xml version=\"1.0\" encoding=\"utf-16\"?><ThePlayerData><iPlayerGem>1</iPlayerGem>"
         "</ThePlayerData>",
         [](ThePlayerData& r) { r.iPlayerGem = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayerDataXml::ReadResult read = PlayerDataXml::FromXml(c.xml);
        ASSERT_TRUE(read.record.has_value()) << read.error;
        ThePlayerData expected;
        c.expectedChange(expected);
        EXPECT_EQ(*read.record, expected);
    }
}

// Two ids meet one value: the pair a and true stays, b is dropped, and both lists end up with the
// same length.
TEST(PlayerDataXmlTest, UnmatchedFlagEntriesAreDroppedWithAWarning) {
    testing_support::Harness harness(false);
    const PlayerDataXml::ReadResult read = PlayerDataXml::FromXml(
        Document("<LIST_ID_OF_UPGRADE_SYSTEM><string>a</string><string>b</string>"
                 "</LIST_ID_OF_UPGRADE_SYSTEM><LIST_VALUE_OF_UPGRADE_SYSTEM><boolean>true"
                 "</boolean></LIST_VALUE_OF_UPGRADE_SYSTEM>"));
    ASSERT_TRUE(read.record.has_value());
    EXPECT_EQ(read.record->LIST_ID_OF_UPGRADE_SYSTEM, std::vector<std::string>{"a"});
    EXPECT_EQ(read.record->LIST_VALUE_OF_UPGRADE_SYSTEM, std::vector<bool>{true});
    EXPECT_TRUE(harness.Logged("lists 2 upgrade ids but 1 values"));
}

// The counterpart to the tolerant cases: a missing field takes its default, but a field that is
// present with unusable content refuses the whole document.
TEST(PlayerDataXmlTest, DocumentsThatAreNotARecordAreRefused) {
    struct Case {
        std::string xml;
        std::string errorMentions;
    };
    // Several cases sit right at a limit: 2147483648 is one above the 32-bit maximum, a level has
    // at most 3 stars, and "normal" differs from the valid name only in case. The value of 100
    // digits shows that a message quotes 40 characters followed by dots.
    const Case cases[] = {
        {"", "line"},
        {"just text", "line 1"},
        {"<?xml version=\"1.0\"?>\n<ThePlayerData><iPlayerGem>3</iPlayerGem>", "line 2"},
        {Document("<iPlayerGem>3</iPlayerGem><iPlayerGem>"), "line"},
        {"<?xml version=\"1.0\"?><PlayerData><iPlayerGem>3</iPlayerGem></PlayerData>",
         "root element"},
        {Document("<iPlayerGem>many</iPlayerGem>"), "iPlayerGem"},
        {Document("<iPlayerGem>2147483648</iPlayerGem>"), "2147483648"},
        {Document("<iPlayerGem></iPlayerGem>"), "iPlayerGem"},
        {Document("<TESTING_MODE>yes</TESTING_MODE>"), "TESTING_MODE"},
        {Document("<GAME_DIFFICUFT>normal</GAME_DIFFICUFT>"), "normal"},
        {Document(
             "<CURRENT_LEVEL_DIFFICUFT_MODE_HARD>Level_11</CURRENT_LEVEL_DIFFICUFT_MODE_HARD>"),
         "Level_11"},
        {Document("<LIST_STAR_HARD><int>1</int><int>x</int></LIST_STAR_HARD>"), "LIST_STAR_HARD"},
        // Two copies of a field: which one is the record's cannot be told.
        {Document("<iPlayerGem>3</iPlayerGem><iPlayerGem>900</iPlayerGem>"),
         "element iPlayerGem (line 2) appears a second time"},
        // Amounts the game never writes, whose sums would wrap.
        {Document("<iPlayerGem>-1</iPlayerGem>"), "iPlayerGem (line 2) holds \"-1\""},
        {Document("<LIST_STAR_NORMAL><int>4</int></LIST_STAR_NORMAL>"), "holds \"4\""},
        {Document("<iPlayerGem>" + std::string(100, '7') + "</iPlayerGem>"),
         "holds \"" + std::string(40, '7') + "...\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        const PlayerDataXml::ReadResult read = PlayerDataXml::FromXml(c.xml);
        // No half-filled record is handed out along with the error.
        EXPECT_FALSE(read.record.has_value());
        EXPECT_NE(read.error.find(c.errorMentions), std::string::npos) << read.error;
    }
}

// Binary mode keeps the bytes as they are, so damaged contents can be compared exactly. A file
// that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Not recursive and in no defined order, so the tests compare counts or a single entry. Hidden
// files are listed too, which makes leftover temporary files visible.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    return files;
}

class PlayerDataFileTest : public ::testing::Test {
protected:
    // A subfolder of its own, so that a listing shows only what saving and loading put there.
    PlayerDataFileTest()
        : folder_(harness_.dataFolder() / "saves"), path_(folder_ / "PlayerData.xml") {
        fs::create_directory(folder_);
    }

    // Members are initialised in this order, and it matters: folder_ is built from the harness's
    // data folder and path_ from folder_.
    testing_support::Harness harness_{false};
    fs::path folder_;
    fs::path path_;
};

TEST_F(PlayerDataFileTest, MissingFileIsTheFirstRun) {
    const PlayerDataFile::LoadResult loaded = PlayerDataFile::Load(path_);
    EXPECT_EQ(loaded.status, Status::Missing);
    EXPECT_EQ(loaded.record, ThePlayerData{});
    // Loading must not create a file; the first save does that.
    EXPECT_TRUE(FilesIn(folder_).empty());
}

TEST_F(PlayerDataFileTest, SavedRecordIsReadBackFieldForField) {
    ASSERT_TRUE(PlayerDataFile::Save(FullRecord(), path_));
    const std::string text = ReadAll(path_);
    // The whole file is one unbroken Base64 text. Plain XML would fail here at its first angle
    // bracket.
    EXPECT_EQ(
        text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos);
    const PlayerDataFile::LoadResult loaded = PlayerDataFile::Load(path_);
    ASSERT_EQ(loaded.status, Status::Loaded);
    EXPECT_EQ(loaded.record, FullRecord());

    // Saving again replaces the whole content.
    ASSERT_TRUE(PlayerDataFile::Save(ThePlayerData{}, path_));
    EXPECT_EQ(PlayerDataFile::Load(path_).record, ThePlayerData{});
    // After two saves only the save file itself remains, with no temporary file beside it.
    EXPECT_EQ(FilesIn(folder_), std::vector<fs::path>{path_});
}

TEST_F(PlayerDataFileTest, RecordThatCouldNotBeReadBackIsNotSaved) {
    ASSERT_TRUE(PlayerDataFile::Save(FullRecord(), path_));
    // The first id holds a control character that XML 1.0 does not allow, the second holds bytes
    // that are not UTF-8.
    for (const char* id : {"bell\x07", "\xff\xfe"}) {
        ThePlayerData record = FullRecord();
        record.SetActiveOfArchivement(id, true);
        EXPECT_FALSE(PlayerDataFile::Save(record, path_));
    }
    // Items are counted from 0: the record already has two ids, so the added one is item 2.
    EXPECT_TRUE(harness_.Logged("LIST_ID_OF_ARCHIVEMENT item 2 is not UTF-8 or holds a character"));
    // Amounts the reader refuses, so a save never turns itself into a damaged file.
    ThePlayerData negative = FullRecord();
    negative.iPlayerGem = -1;
    EXPECT_FALSE(PlayerDataFile::Save(negative, path_));
    EXPECT_TRUE(harness_.Logged("iPlayerGem holds -1, below 0"));
    ThePlayerData fourStars = FullRecord();
    fourStars.LIST_STAR_HARD[0] = 4;
    EXPECT_FALSE(PlayerDataFile::Save(fourStars, path_));
    // All four refused saves left the earlier file as it was.
    EXPECT_EQ(PlayerDataFile::Load(path_).record, FullRecord());
}

TEST_F(PlayerDataFileTest, TrailingLineBreakFromAnEditorIsAccepted) {
    ASSERT_TRUE(PlayerDataFile::Save(FullRecord(), path_));
    // Changes nothing but one line feed at the end, which a strict Base64 check would reject.
    ASSERT_TRUE(engine::Files::WriteFileAtomic(path_, ReadAll(path_) + "\n"));
    EXPECT_EQ(PlayerDataFile::Load(path_).status, Status::Loaded);
}

TEST_F(PlayerDataFileTest, DamagedFileIsKeptBesideAndDefaultsAreReturned) {
    ASSERT_TRUE(PlayerDataFile::Save(FullRecord(), path_));
    const std::string good = ReadAll(path_);
    // Encrypts arbitrary text as a save would, so the XML cases get past decoding and decryption
    // and fail at the stage they are meant for.
    const auto enciphered = [](const std::string& xml) {
        return TheEncryptionManager::EncryptData(xml).value();
    };
    std::string otherKey;
    {
        // The passphrase is read from the environment on each use.
        setenv("VELMORA_SAVE_KEY", "a different passphrase", 1);
        // Only this text is encrypted under the other passphrase. The variable is removed before
        // the first Load, which then works with the usual one.
        otherKey = enciphered(*PlayerDataXml::ToXml(FullRecord()).xml);
        unsetenv("VELMORA_SAVE_KEY");
    }
    struct Case {
        const char* name;
        std::string contents;
        const char* logMentions;
    };
    // Base64 stores 3 bytes in 4 characters, so both cuts keep the length a multiple of four and
    // the text still decodes. Dropping the last 4 characters removes 1 to 3 bytes, which leaves an
    // incomplete 16-byte block. For the truncated write, a length of 1004 gives 502, rounded down
    // to 500, plus 20, so 520 characters.
    const Case cases[] = {
        {"not Base64", "this is not what the game writes", "not valid Base64"},
        {"empty file", "", "16-byte blocks"},
        {"wrong length for the cipher", good.substr(0, good.size() - 4), "16-byte blocks"},
        {"truncated write", good.substr(0, good.size() / 2 / 4 * 4 + 20), ""},
        {"written with another passphrase", otherKey, "another passphrase"},
        {"malformed XML", enciphered("<?xml version=\"1.0\"?><ThePlayerData><iPlayerGem>"),
         "XML cannot be read"},
        {"XML of something else", enciphered("<?xml version=\"1.0\"?><Other/>"),
         "root element is not ThePlayerData"},
    };
    // A UTC-style time stamp, with an optional number for names that would otherwise clash.
    const std::regex keptName(R"(PlayerData\.xml\.damaged-\d{8}T\d{6}Z(-\d+)?)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file that the previous case left under its new name. The list is complete
        // before the first removal, so no directory iteration is disturbed.
        for (const fs::path& old : FilesIn(folder_)) {
            fs::remove(old);
        }
        ASSERT_TRUE(engine::Files::WriteFileAtomic(path_, c.contents));

        const PlayerDataFile::LoadResult loaded = PlayerDataFile::Load(path_);

        EXPECT_EQ(loaded.status, Status::Damaged);
        EXPECT_EQ(loaded.record, ThePlayerData{});
        // The damaged file is moved, not copied, so the next save finds its path free.
        EXPECT_FALSE(fs::exists(path_));
        EXPECT_EQ(loaded.keptAs.parent_path(), folder_);
        EXPECT_TRUE(std::regex_match(loaded.keptAs.filename().string(), keptName)) << loaded.keptAs;
        EXPECT_EQ(ReadAll(loaded.keptAs), c.contents) << "the damaged bytes are kept as they were";
        EXPECT_TRUE(harness_.Logged("The save file " + path_.string() + " is damaged"));
        EXPECT_TRUE(harness_.Logged(c.logMentions));
        EXPECT_TRUE(harness_.Logged("it was kept as " + loaded.keptAs.string()));
    }
}

TEST_F(PlayerDataFileTest, EachDamagedFileGetsItsOwnName) {
    std::vector<fs::path> kept;
    // The loads follow each other so closely that they usually fall within the same second, where
    // the time stamp alone would give equal names and overwrite earlier files.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(engine::Files::WriteFileAtomic(path_, "damaged #" + std::to_string(i)));
        kept.push_back(PlayerDataFile::Load(path_).keptAs);
    }
    EXPECT_EQ(FilesIn(folder_).size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ReadAll(kept[static_cast<std::size_t>(i)]), "damaged #" + std::to_string(i));
    }
}

TEST_F(PlayerDataFileTest, StrayHalfWrittenTemporaryFileDoesNotDisturbLoading) {
    ASSERT_TRUE(PlayerDataFile::Save(FullRecord(), path_));
    const std::string good = ReadAll(path_);
    // Lies in the same folder under a temporary name, with only a third of a good file in it.
    // Loading must go by the exact path and neither read nor report it.
    std::ofstream(folder_ / ".PlayerData.xml.tmp-4242-0", std::ios::binary)
        << good.substr(0, good.size() / 3);
    const PlayerDataFile::LoadResult loaded = PlayerDataFile::Load(path_);
    ASSERT_EQ(loaded.status, Status::Loaded);
    EXPECT_EQ(loaded.record, FullRecord());
}

// A record whose file is some hundred kilobytes, so a save takes a while.
ThePlayerData LargeRecord() {
    ThePlayerData record = FullRecord();
    // Ids and values grow together, since unmatched entries would be dropped on reading and the
    // record would no longer compare equal.
    for (int i = 0; i < 5000; ++i) {
        record.LIST_ID_OF_UPGRADE_SYSTEM.push_back("upgrade_" + std::to_string(i));
        record.LIST_VALUE_OF_UPGRADE_SYSTEM.push_back(i % 3 == 0);
    }
    return record;
}

// The kernel stops the child with SIGXFSZ at the exact moment its write passes the file
// size limit: a process killed in the middle of writing the save.
TEST_F(PlayerDataFileTest, ProcessKilledInTheMiddleOfTheWriteLeavesTheOldFile) {
    // The old file that has to survive, written before the limit exists.
    ASSERT_TRUE(PlayerDataFile::Save(FullRecord(), path_));
    const ThePlayerData large = LargeRecord();
    // The limits and the signal setting below are changed in the child alone, so the parent can go
    // on writing files of any size.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore{0, 0};
        // The default action of SIGXFSZ also dumps core; a limit of zero keeps a core file from
        // being written.
        setrlimit(RLIMIT_CORE, &noCore);
        // A child inherits ignored signals. If SIGXFSZ were ignored, the write would return an
        // error instead of ending the process.
        std::signal(SIGXFSZ, SIG_DFL);
        // 65536 bytes. The 5000 added ids alone take over 130000 bytes as XML, and Base64 makes
        // that longer, so the save is certain to cross the limit.
        const rlimit halfTheFile{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &halfTheFile);
        PlayerDataFile::Save(large, path_);
        // If the save did return, _exit would end the child without running destructors or the
        // remaining tests, and the signal check in the parent would fail.
        _exit(0);  // not reached: the write is cut off
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Proves that the child died from the size limit, without which the checks below would say
    // nothing about an interrupted write.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGXFSZ);

    // The old save and the unfinished temporary file: the new content is written beside the old
    // and has not yet replaced it.
    EXPECT_EQ(FilesIn(folder_).size(), 2u) << "the half-written temporary file is left";
    const PlayerDataFile::LoadResult loaded = PlayerDataFile::Load(path_);
    ASSERT_EQ(loaded.status, Status::Loaded);
    EXPECT_EQ(loaded.record, FullRecord());
    // The leftover file does not hinder a later save, and the large record itself can be saved and
    // read.
    ASSERT_TRUE(PlayerDataFile::Save(large, path_));
    EXPECT_EQ(PlayerDataFile::Load(path_).record, large);
}

// A child saves two records by turns and is killed at moments spread over its saves;
// whatever the moment, the file reads back as one of the two.
TEST_F(PlayerDataFileTest, ProcessKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    const ThePlayerData first = FullRecord();
    const ThePlayerData second = LargeRecord();
    ASSERT_TRUE(PlayerDataFile::Save(first, path_));
    // Eight rounds, each with a later kill. The file is not rewritten in between, so a round
    // starts from whatever the last one left.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // A pipe on which the child reports finished rounds: [0] is the parent's reading end, [1]
        // the child's writing end.
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(saved[0]);
            // Has no exit of its own; only the kill ends it, so the child cannot run on into the
            // parent's code.
            for (;;) {
                PlayerDataFile::Save(second, path_);
                PlayerDataFile::Save(first, path_);
                (void)!write(saved[1], "s", 1);
            }
        }
        // Once the parent has closed its copy, the child holds the only writing end. If the child
        // died early, read would return 0 and fail the assertion instead of waiting forever.
        close(saved[1]);
        char byte = 0;
        // The byte arrives after one pair of saves, so the delay is counted from a point where the
        // child is busy saving, not starting up.
        ASSERT_EQ(read(saved[0], &byte, 1), 1);  // saves are under way
        // From 0 to 63 milliseconds in steps of 9, so that the kills hit different stages of a
        // save.
        usleep(static_cast<useconds_t>(attempt * 9000));
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that nothing changes the file while it is being
        // loaded, and no zombie process remains.
        waitpid(child, nullptr, 0);
        close(saved[0]);

        const PlayerDataFile::LoadResult loaded = PlayerDataFile::Load(path_);
        ASSERT_EQ(loaded.status, Status::Loaded) << "attempt " << attempt;
        // Either record will do, but it must be complete. The files in the folder are not counted
        // here, as a kill may leave a temporary one behind.
        EXPECT_TRUE(loaded.record == first || loaded.record == second) << "attempt " << attempt;
    }
}

}  // namespace
