// `velmora-tools simulate` end to end on a small matrix: one process per run, the
// JSON lines, the scripts, the summary with its checks and the plots.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "sim/BattleSession.h"
#include "tools/SimulateCommand.h"

namespace {

namespace fs = std::filesystem;

// Gives an empty string for a file that cannot be opened, so a missing output fails the searches
// made in it.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Standard output is captured and dropped; the messages on standard error are handed back only
// when the caller passes somewhere to put them.
int Simulate(const std::vector<std::string>& args, std::string* err = nullptr) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = tools::SimulateCommand().run(args);
    ::testing::internal::GetCapturedStdout();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    if (err != nullptr) {
        *err = errors;
    }
    return status;
}

TEST(SimulateCommandTest, ASmallMatrixWritesRunsScriptsSummaryAndPlots) {
    const sim::TemporaryFolder out;
    // One level, one difficulty, two strategies and one seed make 1 x 1 x 2 x 1 = 2 runs, few
    // enough to play for real, and two jobs let both go at once.
    ASSERT_EQ(Simulate({"--levels", "1", "--difficulties", "Normal", "--strategies", "none,planner",
                        "--seeds", "1", "--measure", "--jobs", "2", "--out", out.path().string()}),
              0);
    const std::string runs = ReadText(out.path() / "runs.jsonl");
    // Counting newlines counts records only if the last one is terminated too, so 2 also checks
    // the final line ending.
    EXPECT_EQ(std::count(runs.begin(), runs.end(), '\n'), 2) << runs;
    // Matched as one piece of text, which fixes the order of these fields and the absence of
    // spaces as well as their values.
    EXPECT_NE(runs.find("\"strategy\":\"none\",\"seed\":1,\"upgrades\":\"none\",\"tower_damage\":1,"
                        "\"result\":\"defeat\""),
              std::string::npos)
        << runs;
    // The script's name carries all four coordinates of its run, so runs of one matrix do not
    // overwrite each other's scripts.
    EXPECT_TRUE(fs::exists(out.path() / "scripts" / "level1-Normal-planner-seed1.input"));
    const std::string summary = ReadText(out.path() / "summary.md");
    EXPECT_NE(summary.find("| 1 | Normal | planner | 1/1 |"), std::string::npos) << summary;
    EXPECT_NE(summary.find("holds: `none` loses every level"), std::string::npos) << summary;
    // The flag is quoted as it is typed, without the "true" the parser stores for it.
    EXPECT_NE(summary.find("--seeds 1 --measure --jobs 2 --out"), std::string::npos) << summary;
    EXPECT_NE(ReadText(out.path() / "difficulty.svg").find("<svg"), std::string::npos);
    // A polyline shows that a curve was drawn, where the tag alone would also be found in an empty
    // plot.
    EXPECT_NE(ReadText(out.path() / "coins.svg").find("<polyline"), std::string::npos);
}

TEST(SimulateCommandTest, BadOptionsAreRefusedWithExitTwo) {
    // Covers values out of range, unknown names, a list with one bad name, an option without its
    // value and an unknown option. The outer vector is a temporary, but the range-for keeps it
    // alive for the whole loop.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--levels", "0"},
                                               {"--levels", "1-999"},
                                               {"--strategies", "random"},
                                               {"--difficulties", "Easy"},
                                               {"--upgrades", "some"},
                                               {"--upgrades", "none,white"},
                                               {"--measure-upgrades", "white,most"},
                                               {"--jobs", "0"},
                                               {"--seeds"},
                                               {"--fast"}}) {
        std::string err;
        // The first word labels a failure; every case has at least one.
        EXPECT_EQ(Simulate(args, &err), 2) << args[0];
        EXPECT_NE(err.find("velmora-tools simulate: "), std::string::npos) << err;
    }
}

}  // namespace
