/*
 * Runs the levels command inside the test process and checks its exit status, its printed text and
 * the files it leaves. One test uses the shipped levels; the others work on a copy that they may
 * damage, placed in the harness's temporary data folder. The fixture directs resource lookup to
 * that copy through VELMORA_ASSETS, which belongs to the whole process and is therefore put back
 * after each test. Cases edit the level files as plain text, run a subcommand through RunLevels
 * and compare the Outcome with what the edit should cause.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "game/battle/LevelFile.h"
#include "support/Harness.h"
#include "tools/LevelsCommand.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Both captures start right before the run and are collected right after it, so an Outcome holds
// the output of one command alone, with errors kept apart from normal output.
Outcome RunLevels(const std::vector<std::string>& args) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = tools::LevelsCommand().run(args);
    std::string out = ::testing::internal::GetCapturedStdout();
    return {status, out, ::testing::internal::GetCapturedStderr()};
}

// Binary mode keeps the bytes as they are, which the before-and-after comparisons rely on. A file
// that cannot be opened reads as an empty string.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Changes the first occurrence only. If the wanted text is absent, the test fails here and the
// text comes back unchanged, so an edit that no longer fits the shipped level is reported by its
// own search text.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(LevelsCheck, PassesOnEveryShippedLevel) {
    testing_support::Harness harness(false);
    const Outcome outcome = RunLevels({"check"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("levels OK"), std::string::npos) << outcome.out;
}

// A copy of the shipped levels in a folder that VELMORA_ASSETS points at.
class LevelsCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Finding LEVEL_1 reveals where the shipped assets lie. This must happen before the roots
        // change below, or the search would look in the unfinished copy.
        const std::optional<fs::path> first =
            engine::Resources::FindFile("Levels/LEVEL_1", {".json"});
        ASSERT_TRUE(first);
        fs::create_directories(root_ / "Levels");
        for (const auto& entry : fs::directory_iterator(first->parent_path())) {
            fs::copy_file(entry.path(), root_ / "Levels" / entry.path().filename());
        }
        // The check also reads the enemy table and looks for the sprites.
        const fs::path shipped = first->parent_path().parent_path();
        // The tables are copied because a test overwrites one; the sprites are only looked up, so
        // a link is enough. Removing the copy later deletes the link and not the folder behind it.
        fs::copy(shipped / "data", root_ / "data");
        fs::create_directory_symlink(shipped / "sprites", root_ / "sprites");
        // The value is copied into a string before setenv, which may invalidate the pointer from
        // getenv. An unset variable stays nullopt, so that TearDown unsets it rather than leaving
        // it empty.
        if (const char* old = std::getenv("VELMORA_ASSETS")) {
            oldAssets_ = old;
        }
        setenv("VELMORA_ASSETS", root_.c_str(), 1);
        // Follows the change of the variable, here and in TearDown, so that lookup does not go on
        // with roots set earlier.
        engine::Resources::SetRoots({});
    }

    void TearDown() override {
        if (oldAssets_) {
            setenv("VELMORA_ASSETS", oldAssets_->c_str(), 1);
        } else {
            unsetenv("VELMORA_ASSETS");
        }
        engine::Resources::SetRoots({});
        fs::remove_all(root_);
    }

    fs::path Level(int n) const {
        return root_ / "Levels" / ("LEVEL_" + std::to_string(n) + ".json");
    }

    // Declared before root_, whose initialiser asks it for the data folder. The game is not
    // booted, as the command needs only the engine's services.
    testing_support::Harness harness_{false};
    fs::path root_ = harness_.dataFolder() / "assets";
    std::optional<std::string> oldAssets_;
};

// LEVEL_1 as shipped; each case breaks it in one place.
TEST_F(LevelsCopyTest, CheckFailsNamingTheLevelAndTheField) {
    const std::string shipped = ReadText(Level(1));
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    // Each text is the shipped level with one replacement. In the second case TowerPos[1] moves to
    // (-6.3, 3.4) while TowerPos[0] stays at (-6.8, 3.4), which leaves 0.50 between them, under
    // the required 1.30. The number 1e309 is past the largest double, about 1.8e308, so that case
    // fails while parsing, before any field is checked.
    const Case cases[] = {
        {"a placement on the road", Replace(shipped, "[-6.8, 3.4]", "[-7.0, 1.5]"),
         "LEVEL_1: TowerPos[0]: 0.00 from the centre line of road 0 (at least 1.20)"},
        {"two placements on top of each other", Replace(shipped, "[-4.2, 3.3]", "[-6.3, 3.4]"),
         "LEVEL_1: TowerPos[1]: 0.50 from TowerPos[0] (at least 1.30)"},
        {"a road that starts on screen", Replace(shipped, "[-10.5, 1.5]", "[-6.0, 1.5]"),
         "LEVEL_1: ROADS[0][0]: the first point must lie at the edge of the field"},
        {"a mark off screen", Replace(shipped, "[[-8.0, 1.5]]", "[[-9.5, 1.5]]"),
         "LEVEL_1: MARK_GROUP[0]: must lie inside the field"},
        {"a tree on the road", Replace(shipped, "[-2.5, 3.8]", "[0.0, -1.5]"),
         "LEVEL_1: decorations[1].pos: 0.00 from the centre line of road 0 (at least 1.30)"},
        {"no waves", Replace(shipped, "\"iMAX_WAVE_CONFIG\": 6", "\"iMAX_WAVE_CONFIG\": 0"),
         "LEVEL_1: iMAX_WAVE_CONFIG: at least 1"},
        {"a missing mark", Replace(shipped, "[[-8.0, 1.5]]", "[]"),
         "LEVEL_1: MARK_GROUP: 0 marks for 1 roads"},
        {"a typo", Replace(shipped, "\"TowerPos\"", "\"TowerPoss\""),
         "LEVEL_1: TowerPos: is missing"},
        {"a number beyond a double", Replace(shipped, "[-6.8, 3.4]", "[1e309, 0]"),
         "LEVEL_1: (file): number overflow parsing '1e309'"},
        {"absurd start coins",
         Replace(shipped, "\"iBasePriceForTowerPos\": 250",
                 "\"iBasePriceForTowerPos\": 2147483647"),
         "LEVEL_1: iBasePriceForTowerPos: 2147483647 is absurd (at most 100000)"},
        {"an unknown decoration sprite", Replace(shipped, "\"tree_", "\"tre_"),
         "LEVEL_1: decorations[0].sprite: no sprite \"tre_"},
    };
    for (const Case& c : cases) {
        // Overwrites the whole file with text made from the shipped level, so the damage of one
        // case does not carry over to the next.
        WriteText(Level(1), c.text);
        const Outcome outcome = RunLevels({"check"});
        EXPECT_EQ(outcome.status, 1) << c.name;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << c.name << ": " << outcome.err;
    }
}

TEST_F(LevelsCopyTest, CheckReportsAGapInTheNumbers) {
    int count = 0;
    // Counts upwards from 1 and stops at the first missing number, so new levels need no change
    // here.
    while (fs::exists(Level(count + 1))) {
        ++count;
    }
    // Removing LEVEL_5 makes a gap only if LEVEL_6 exists; without it the levels would simply end
    // earlier.
    ASSERT_GE(count, 6);
    EXPECT_EQ(RunLevels({"check"}).out, "levels check: " + std::to_string(count) + " levels OK\n");

    fs::remove(Level(5));
    const Outcome gap = RunLevels({"check"});
    EXPECT_EQ(gap.status, 1);
    EXPECT_EQ(gap.err,
              "velmora-tools levels check: LEVEL_5 is missing, so the game ends at LEVEL_4 and "
              "never offers LEVEL_6 or any level after it\n");

    // LEVEL_2 to LEVEL_4 are still in the folder, but numbering starts at 1, so without LEVEL_1
    // the check counts no levels at all.
    fs::remove(Level(1));
    const Outcome none = RunLevels({"check"});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("no level files"), std::string::npos) << none.err;
}

TEST_F(LevelsCopyTest, CheckNeedsATableRowForEveryEnemyKind) {
    const fs::path table = root_ / "data" / "enemies.csv";
    const std::string shipped = ReadText(table);
    // Only the header: the smallest table that shows the fault.
    WriteText(table, shipped.substr(0, shipped.find('\n') + 1));
    const Outcome outcome = RunLevels({"check"});
    EXPECT_EQ(outcome.status, 1);
    // The pattern stops at the opening quote, so the test does not depend on which enemy kind the
    // level names first.
    EXPECT_NE(outcome.err.find("LEVEL_1: LIST_CONFIG_ENEMY_FOR_LEVEL: \""), std::string::npos)
        << outcome.err;
    EXPECT_NE(outcome.err.find("has no row in data/enemies.csv"), std::string::npos) << outcome.err;
}

// The newline pins the end of the line: "LEVEL: 1" is not satisfied by "LEVEL: 12". The start is
// not pinned, so other text may stand before the match.
bool Printed(const Outcome& outcome, const std::string& line) {
    return outcome.out.find(line + "\n") != std::string::npos;
}

TEST_F(LevelsCopyTest, TheCountAndPlacementChecksPrintWhatTheyFind) {
    int count = 0;
    while (fs::exists(Level(count + 1))) {
        ++count;
    }
    const std::string shipped = ReadText(Level(1));
    // Two faults in one file, one for each subcommand below: an empty mark list for check-roads
    // and a misspelt TowerPos for check-towerpos.
    WriteText(Level(1),
              Replace(Replace(shipped, "[[-8.0, 1.5]]", "[]"), "\"TowerPos\"", "\"TowerPoss\""));

    const Outcome roads = RunLevels({"check-roads"});
    EXPECT_EQ(roads.status, 1);
    EXPECT_TRUE(Printed(roads, "CHECKING...")) << roads.out;
    EXPECT_TRUE(Printed(roads, "ERROR: Road != MarkRoak: LEVEL1"));
    // The number printed is one past the last level: with 6 levels the line reads "CHECK 7: DONE".
    EXPECT_TRUE(Printed(roads, "CHECK " + std::to_string(count + 1) + ": DONE"));

    const Outcome towerPos = RunLevels({"check-towerpos"});
    EXPECT_EQ(towerPos.status, 1);
    EXPECT_TRUE(Printed(towerPos, "NOT TOWERPOS AT LEVEL: 1"));
    // LEVEL_2 was left as shipped, which shows that the command names just the damaged level.
    EXPECT_FALSE(Printed(towerPos, "NOT TOWERPOS AT LEVEL: 2"));
    EXPECT_TRUE(towerPos.out.ends_with(" DONE\n"));
}

// Every line but the enemy list's stays exactly as the designer wrote it.
void ExpectOnlyTheListLineChanged(const std::string& before, const std::string& after) {
    // Splits at each newline; characters after the last newline do not form a line.
    auto Lines = [](const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            lines.push_back(text.substr(start, end - start));
        }
        return lines;
    };
    const std::vector<std::string> a = Lines(before);
    const std::vector<std::string> b = Lines(after);
    // Has to stop the helper on a mismatch, since the loop below uses the indices of a to read b.
    ASSERT_EQ(a.size(), b.size());
    int changed = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            ++changed;
            EXPECT_NE(a[i].find("LIST_CONFIG_ENEMY_FOR_LEVEL"), std::string::npos) << a[i];
        }
    }
    // At most one, not exactly one, because a random draw may happen to repeat the list already in
    // the file.
    EXPECT_LE(changed, 1);
    // Reading the result back proves that the edited line is still valid level data, with five
    // kinds in the list.
    const auto read = game::LevelFile::Read(after);
    ASSERT_TRUE(std::holds_alternative<game::LevelDefinition>(read));
    EXPECT_EQ(std::get<game::LevelDefinition>(read).LIST_CONFIG_ENEMY_FOR_LEVEL.size(), 5u);
}

TEST_F(LevelsCopyTest, RandomEnemyListsInPlaceChangeOnlyTheListLine) {
    const std::string before = ReadText(Level(1));
    // A fixed seed makes the drawn lists the same on every run.
    engine::Random::InitState(7);
    const Outcome outcome = RunLevels({"randomize-enemies", "--in-place"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(Printed(outcome, "SET LEVEL..."));
    EXPECT_TRUE(outcome.out.ends_with(" DONE\n"));
    ExpectOnlyTheListLineChanged(before, ReadText(Level(1)));
}

TEST_F(LevelsCopyTest, RandomEnemyListsWithoutATargetOnlySayWhatTheyWouldWrite) {
    // With neither --in-place nor --out the command has no place to write, so the file must stay
    // identical byte for byte.
    const std::string before = ReadText(Level(1));
    const Outcome outcome = RunLevels({"randomize-enemies"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("LEVEL_1: LIST_CONFIG_ENEMY_FOR_LEVEL would become [\""),
              std::string::npos)
        << outcome.out;
    EXPECT_NE(outcome.out.find("nothing written"), std::string::npos);
    EXPECT_EQ(ReadText(Level(1)), before);
}

TEST_F(LevelsCopyTest, RandomEnemyListsWithOutWriteCopiesAndLeaveTheLevels) {
    const std::string before = ReadText(Level(1));
    // Neither folder of this path exists yet, so the command has to create both. It lies outside
    // root_, apart from the levels being read.
    const fs::path out = harness_.dataFolder() / "drawn" / "levels";
    const Outcome outcome = RunLevels({"randomize-enemies", "--out=" + out.string()});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(ReadText(Level(1)), before);
    ExpectOnlyTheListLineChanged(before, ReadText(out / "LEVEL_1.json"));
}

TEST_F(LevelsCopyTest, UnusedEnemiesListsEveryKindNoLevelSends) {
    int count = 0;
    while (fs::exists(Level(count + 1))) {
        ++count;
    }
    // Every level has to be rewritten, since a kind counts as used as soon as a single level sends
    // it.
    for (int n = 1; n <= count; ++n) {
        // The replacement ends in a new key, so the shipped list that follows in the file becomes
        // the value of "x" and the level sends enemy_bug alone. This avoids having to know what
        // each shipped list contains.
        WriteText(Level(n), Replace(ReadText(Level(n)), "\"LIST_CONFIG_ENEMY_FOR_LEVEL\"",
                                    "\"LIST_CONFIG_ENEMY_FOR_LEVEL\": [\"enemy_bug\"], \"x\""));
    }
    const Outcome outcome = RunLevels({"unused-enemies"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_FALSE(Printed(outcome, " LIST_ENEMY_WAS_DESIGN: enemy_bug"));
    EXPECT_TRUE(Printed(outcome, " LIST_ENEMY_WAS_DESIGN: enemy_bad"));
    EXPECT_TRUE(Printed(outcome, " LIST_ENEMY_WAS_DESIGN: boss_bear")) << "bosses are never listed";
}

}  // namespace
