/*
 * Tests how the platform manager takes its settings from a JSON profile, counts the level files
 * and passes the build mode on to the player record. Most cases follow one order: write files into
 * a temporary asset root, create the harness, then create the manager, whose creation already
 * reads the profile. Level counting waits for the first frame, and the player record is changed
 * only two seconds into the run. Results are read from the manager's fields, from its static
 * accessors and from the captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "game/config/PlayerDataFile.h"
#include "game/config/TheDataManager.h"
#include "game/config/ThePlatformManager.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using game::ThePlatformManager;
using MODE = ThePlatformManager::MODE;
using GAME = ThePlatformManager::GAME;
using PLATFORM = ThePlatformManager::PLATFORM;

// A temporary asset root that the resources search alone while it lives.
class FixtureAssets {
public:
    // The random number in the name keeps test processes that run at the same time out of each
    // other's folder. The folder is created before it becomes the only resource root.
    FixtureAssets()
        : root_(fs::temp_directory_path() /
                ("velmora-assets-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(root_);
        engine::Resources::SetRoots({root_});
    }
    // The roots are reset before the folder goes, so they do not name a deleted path.
    ~FixtureAssets() {
        engine::Resources::SetRoots({});
        // With an error code remove_all reports a failure instead of throwing, and an exception
        // leaving a destructor would end the process.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // Creates the parent folders itself, so a resource such as data/platform.json needs no
    // preparation. The stream is a temporary, closed before the method returns.
    void Write(const std::string& resource, const std::string& text) const {
        fs::create_directories((root_ / resource).parent_path());
        std::ofstream(root_ / resource, std::ios::binary) << text;
    }
    void WriteProfile(const std::string& json) const { Write("data/platform.json", json); }
    // The files hold only an empty object, which is enough because the counting depends on which
    // numbers are present.
    void WriteLevels(const std::vector<int>& numbers) const {
        for (const int n : numbers) {
            Write("Levels/LEVEL_" + std::to_string(n) + ".json", "{}");
        }
    }
    fs::path ProfilePath() const { return root_ / "data/platform.json"; }

private:
    fs::path root_;
};

// Both ends are included: Numbers(2, 5) gives 2, 3, 4, 5. last must not be lower than first - 1,
// since a negative count would turn into a huge size in the cast.
std::vector<int> Numbers(int first, int last) {
    std::vector<int> numbers(static_cast<std::size_t>(last - first + 1));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

// What an earlier manager of the run copied.
PLATFORM EarlierCopy() {
    PLATFORM earlier;
    earlier.strName = "earlier";
    earlier.LinkLikeMe = "https://earlier.example";
    return earlier;
}

// The profile is read while the component is being added, so files and overrides have to be in
// place before this call.
ThePlatformManager& CreateManager() {
    return engine::GameObject::Create("ThePlatformManager").AddComponent<ThePlatformManager>();
}

class PlatformManagerTest : public ::testing::Test {};

TEST_F(PlatformManagerTest, CountsTheUnbrokenRunOfLevelTemplatesFromOne) {
    // With 1 to 40 and 42 the count ends at the gap, 41, and gives 40. Without a level 1 nothing
    // is counted, even if later numbers exist. The last case has a file for 1000, but counting
    // ends at 999, the highest level number the profile accepts too.
    const struct {
        const char* name;
        std::vector<int> present;
        int expected;
    } cases[] = {
        {"1 to 40", Numbers(1, 40), 40},
        {"1 to 40 and 42",
         [] {
             auto n = Numbers(1, 40);
             n.push_back(42);
             return n;
         }(),
         40},
        {"only 1", {1}, 1},
        // Nothing counted: the scene value stays.
        {"none", {}, 7},
        {"2 to 5, no 1", Numbers(2, 5), 7},
        {"1 to 1000, counted up to 999", Numbers(1, 1000), 999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FixtureAssets assets;
        // An empty object is a valid profile, so no message about a missing or faulty profile
        // disturbs the log check below.
        assets.WriteProfile("{}");
        assets.WriteLevels(c.present);
        testing_support::Harness harness(false);
        ThePlatformManager& manager = CreateManager();
        // Set between creation and the first frame, which does the counting, so that a 7
        // afterwards means the value was left alone.
        manager.TOTAL_LEVEL_IN_GAME = 7;
        harness.Frames(1);

        EXPECT_EQ(manager.TOTAL_LEVEL_IN_GAME, c.expected);
        // Probing for the first missing number is silent.
        EXPECT_TRUE(harness.logLines().empty()) << harness.logLines().front().text;
    }
}

TEST_F(PlatformManagerTest, CopiesTheFirstEntryOfTheChosenPlatformAndTheMode) {
    // Only the inside of a JSON object: the cases put their own settings in front and add the
    // closing brace. Two Android entries are listed so that taking the second one would show in
    // the name.
    const std::string entries = R"("LIST_PLATFORM": [
        {"eGame": "iOS", "strName": "apple", "LinkLikeMe": "https://apple.example/rate"},
        {"eGame": "Android", "strName": "first android", "LinkLikeMe": "https://a.example/1",
         "strEmailBugReport": "bugs@a.example", "strAdId_Rewarded": "rewarded-1"},
        {"eGame": "Android", "strName": "second android"}])";
    const struct {
        const char* name;
        std::string profile;
        PLATFORM previous;
        std::string expectedName;
        MODE expectedMode;
        int expectedLevel;
    } cases[] = {
        {"android",
         R"({"CHOOSING_PLATFORM": "Android", )" + entries + "}",
         {},
         "first android",
         MODE::Release,
         1},
        {"ios in testing mode",
         R"({"CHOOSING_PLATFORM": "iOS", "CHOOSING_MODE": "Testting", "LEVEL_TESTTING": 12, )" +
             entries + "}",
         {},
         "apple",
         MODE::Testting,
         12},
        {"no entry for the platform",
         R"({"CHOOSING_PLATFORM": "iOS", "LIST_PLATFORM": [{"eGame": "Android",
             "LinkLikeMe": "https://a.example/1"}]})",
         {},
         "",
         MODE::Release,
         1},
        {"no entry keeps the earlier copy", R"({"CHOOSING_PLATFORM": "iOS", "LIST_PLATFORM": []})",
         EarlierCopy(), "earlier", MODE::Release, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FixtureAssets assets;
        assets.WriteProfile(c.profile);
        testing_support::Harness harness(false);
        // MAIN_PLATFORM returns a reference to state shared by all managers. Writing to it before
        // creation plays the part of an earlier manager.
        ThePlatformManager::MAIN_PLATFORM() = c.previous;
        CreateManager();

        // Checked without running a frame, as the copy is made during creation.
        EXPECT_EQ(ThePlatformManager::MAIN_PLATFORM().strName, c.expectedName);
        EXPECT_EQ(ThePlatformManager::eMODE(), c.expectedMode);
        EXPECT_EQ(ThePlatformManager::iLevelTesting(), c.expectedLevel);
        EXPECT_TRUE(harness.logLines().empty()) << harness.logLines().front().text;
        if (c.previous == EarlierCopy()) {
            // The whole earlier entry is kept, not only its name.
            EXPECT_EQ(ThePlatformManager::MAIN_PLATFORM().LinkLikeMe, "https://earlier.example");
        }
    }
}

TEST_F(PlatformManagerTest, NoMatchingEntryLeavesEveryLinkAndAddressEmpty) {
    const FixtureAssets assets;
    // The only entry belongs to the other platform and has its links filled in, so falling back to
    // it would make the comparison with an empty PLATFORM fail.
    assets.WriteProfile(R"({"CHOOSING_PLATFORM": "iOS",
        "LIST_PLATFORM": [{"eGame": "Android", "LinkLikeMe": "https://a.example",
                           "LinkMoreGame": "https://a.example/more",
                           "strEmailBugReport": "bugs@a.example"}]})");
    testing_support::Harness harness(false);
    CreateManager();
    EXPECT_EQ(ThePlatformManager::MAIN_PLATFORM(), PLATFORM{});
}

// Covers syntax errors, wrong types, values out of range and unknown names, the last so that a
// misspelt setting is reported and not silently ignored.
TEST_F(PlatformManagerTest, AMalformedProfileIsNamedAndTheDefaultsStay) {
    // The expected texts follow from the input. The first profile is 29 characters long, so the
    // parser misses the next token at column 30. 1e309 is beyond the range of a double. The long
    // list is cut after 40 characters, which falls within the fourth number, and then gets three
    // dots.
    const struct {
        const char* profile;
        const char* problem;
    } cases[] = {
        {R"({"CHOOSING_MODE": "Release", )", "line 1, column 30: not valid JSON"},
        {R"({"LEVEL_TESTTING": 1e309})", "(file): number overflow parsing '1e309'"},
        {R"([])", "the document must be an object"},
        {R"({"CHOOSING_PLATFORM": "Andriod"})",
         R"(CHOOSING_PLATFORM must be one of Android, iOS, not "Andriod")"},
        {R"({"CHOOSING_MODE": 1})", "CHOOSING_MODE must be one of Testting, Release, not 1"},
        {R"({"LEVEL_TESTTING": 0})", "LEVEL_TESTTING must be a level number from 1 to 999, not 0"},
        {R"({"LEVEL_TESTTING": "3"})", R"(LEVEL_TESTTING must be a level number from 1 to 999)"},
        {R"({"LEVEL_TESTTING": 2.5})", "LEVEL_TESTTING must be a level number from 1 to 999"},
        {R"({"CHOOSING_MOD": "Testting"})",
         "CHOOSING_MOD is not a setting of the platform profile"},
        {R"({"LIST_PLATFORM": {"eGame": "Android"}})", "LIST_PLATFORM must be a list"},
        {R"({"LIST_PLATFORM": [{"eGame": "Android"}, {"strName": "x"}]})",
         "LIST_PLATFORM[1] has no eGame"},
        {R"({"LIST_PLATFORM": [{"eGame": "Android", "LinkLikeMe": 5}]})",
         "LIST_PLATFORM[0].LinkLikeMe must be a text, not 5"},
        {R"({"LIST_PLATFORM": [{"eGame": "Android", "LinkLikMe": "https://a.example"}]})",
         "LIST_PLATFORM[0].LinkLikMe is not a field of a platform entry"},
        // A long value is shown as a short excerpt.
        {R"({"CHOOSING_MODE": [1111111111, 2222222222, 3333333333, 4444444444]})",
         "CHOOSING_MODE must be one of Testting, Release, not "
         "[1111111111,2222222222,3333333333,444444..."},
        // Good values before the fault are not half taken.
        {R"({"CHOOSING_MODE": "Testting", "LEVEL_TESTTING": 9, "CHOOSING_PLATFORM": "iOS",
            "LIST_PLATFORM": [{"eGame": "iOS", "LinkLikeMe": "https://i.example"}, 3]})",
         "LIST_PLATFORM[1] must be an object, not 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        const FixtureAssets assets;
        assets.WriteProfile(c.profile);
        testing_support::Harness harness(false);
        ThePlatformManager& manager = CreateManager();

        // One fault gives one message, and the assertion also guards the [0] accesses that follow.
        ASSERT_EQ(harness.logLines().size(), 1u);
        EXPECT_EQ(harness.logLines()[0].level, engine::LogLevel::Error);
        const std::string& line = harness.logLines()[0].text;
        // rfind with position 0 can match only at the start, so this requires the line to begin
        // with the path of the profile.
        EXPECT_EQ(line.rfind(assets.ProfilePath().string() + ": ", 0), 0u) << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
        // These defaults must hold for the last case as well, where mode, level and platform are
        // valid and only the second list entry is wrong. A profile therefore has to be checked in
        // full before its values are taken over.
        EXPECT_EQ(manager.CHOOSING_PLATFORM, GAME::Android);
        EXPECT_EQ(manager.CHOOSING_MODE, MODE::Release);
        EXPECT_EQ(manager.LEVEL_TESTTING, 1);
        EXPECT_TRUE(manager.LIST_PLATFORM.empty());
        EXPECT_EQ(ThePlatformManager::eMODE(), MODE::Release);
        EXPECT_EQ(ThePlatformManager::MAIN_PLATFORM(), PLATFORM{});
    }
}

// Unlike a malformed profile, an absent one is logged as a warning, and the manager still comes
// up.
TEST_F(PlatformManagerTest, AMissingProfileIsAWarningAndTheBuildRunsInRelease) {
    const FixtureAssets assets;
    testing_support::Harness harness(false);
    CreateManager();
    ASSERT_EQ(harness.logLines().size(), 1u);
    EXPECT_EQ(harness.logLines()[0].level, engine::LogLevel::Warning);
    EXPECT_TRUE(harness.Logged("data/platform.json is missing"));
    EXPECT_EQ(ThePlatformManager::eMODE(), MODE::Release);
}

TEST_F(PlatformManagerTest, TheShippedProfileIsAReleaseBuildWithBothPlatformsFilledIn) {
    testing_support::Harness harness;
    // The manager comes from the harness here, not from CreateManager, so this is the one that a
    // normal start produces.
    const ThePlatformManager& manager = *ThePlatformManager::Instance();
    // Neither the missing nor the malformed message was logged, as both name this file.
    EXPECT_FALSE(harness.Logged("platform.json"));
    EXPECT_EQ(ThePlatformManager::eMODE(), MODE::Release);
    EXPECT_EQ(ThePlatformManager::MAIN_PLATFORM().eGame, manager.CHOOSING_PLATFORM);

    for (const GAME platform : {GAME::Android, GAME::iOS}) {
        SCOPED_TRACE(game::ToString(platform));
        // Finds the first entry of the platform, the same one that the manager would copy into
        // MAIN_PLATFORM.
        const auto entry = std::find_if(manager.LIST_PLATFORM.begin(), manager.LIST_PLATFORM.end(),
                                        [&](const PLATFORM& p) { return p.eGame == platform; });
        ASSERT_NE(entry, manager.LIST_PLATFORM.end());
        for (const std::string* link :
             {&entry->LinkLikeMe, &entry->LinkMoreGame, &entry->LinkFacebook}) {
            // Tests the prefix only; the rest of the link is not examined.
            EXPECT_EQ(link->rfind("https://", 0), 0u) << *link;
        }
        for (const std::string* address : {&entry->strEmailContact, &entry->strEmailBugReport}) {
            EXPECT_NE(address->find('@'), std::string::npos) << *address;
        }
        for (const std::string* id : {&entry->strName, &entry->strAdAppId, &entry->strAdId_Banner,
                                      &entry->strAdId_Institial, &entry->strAdId_Rewarded,
                                      &entry->strTestDeviceAd, &entry->strVideoAdsID}) {
            EXPECT_FALSE(id->empty());
        }
    }
}

// The saved record's flag is overwritten from the build's mode two seconds into the run.
TEST_F(PlatformManagerTest, InitWritesTheModeIntoThePlayerRecordTwoSecondsAfterStart) {
    // Both cases save the opposite of what they expect, so a record that is never written to
    // cannot pass.
    const struct {
        const char* name;
        std::optional<int> testingLevel;  // the command line's --testing-level
        bool saved;
        bool expected;
    } cases[] = {
        {"release clears a saved true", std::nullopt, true, false},
        {"testing sets a saved false", 3, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::Harness harness(false);
        // The override has to come before Boot, because Boot creates the manager that takes it up.
        if (c.testingLevel) {
            ASSERT_TRUE(ThePlatformManager::OverrideTestingLevel(*c.testingLevel));
        }
        harness.Boot();
        game::ThePlayerData saved;
        saved.TESTING_MODE = c.saved;
        // An amount to recognise the saved record by, checked after the first frame.
        saved.iPlayerGem = 321;
        // Saved after Boot and before the first frame, which is when the record is read; saved any
        // later, the file would not be picked up.
        ASSERT_TRUE(game::PlayerDataFile::Save(saved, harness.dataFolder() / "PlayerData.xml"));

        harness.Frames(1);
        // A reference to the live record, so the checks after each Advance see its current state.
        const game::ThePlayerData& record = game::TheDataManager::THE_PLAYER_DATA();
        ASSERT_EQ(record.iPlayerGem, 321);
        // One frame plus 1.9 seconds is still short of two seconds, so the saved flag must be
        // untouched. Another 0.2 seconds crosses the mark.
        harness.Advance(1.9f);
        EXPECT_EQ(record.TESTING_MODE, c.saved);
        harness.Advance(0.2f);
        EXPECT_EQ(record.TESTING_MODE, c.expected);
    }
}

TEST_F(PlatformManagerTest, TheCommandLineTestingLevelSelectsTestingMode) {
    testing_support::Harness harness(false);
    ASSERT_TRUE(ThePlatformManager::OverrideTestingLevel(27));
    harness.Boot();
    // Both the manager's own fields and the static accessors are checked, since other code can
    // read either.
    EXPECT_EQ(ThePlatformManager::Instance()->CHOOSING_MODE, MODE::Testting);
    EXPECT_EQ(ThePlatformManager::Instance()->LEVEL_TESTTING, 27);
    EXPECT_EQ(ThePlatformManager::eMODE(), MODE::Testting);
    EXPECT_EQ(ThePlatformManager::iLevelTesting(), 27);
}

TEST_F(PlatformManagerTest, ATestingLevelOutsideOneTo999IsRefusedAndChangesNothing) {
    // Values just outside the range and far outside it, on both sides.
    for (const int level : {0, -3, 1000, 100000}) {
        SCOPED_TRACE(level);
        testing_support::Harness harness(false);
        EXPECT_FALSE(ThePlatformManager::OverrideTestingLevel(level));
        // A refusal has to leave nothing behind that a manager created later would pick up.
        CreateManager();
        EXPECT_EQ(ThePlatformManager::eMODE(), MODE::Release);
        EXPECT_EQ(ThePlatformManager::iLevelTesting(), 1);
    }
    // Both ends of the range are accepted.
    for (const int level : {1, 999}) {
        testing_support::Harness harness(false);
        EXPECT_TRUE(ThePlatformManager::OverrideTestingLevel(level)) << level;
    }
}

}  // namespace
