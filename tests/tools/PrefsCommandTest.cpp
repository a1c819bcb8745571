/*
 * Runs the preference-clearing command in process and checks its exit status, its output and what
 * is still stored afterwards. The fixture stores two keys before each test, so a clear has
 * something to remove and a refused clear something to keep.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "support/Harness.h"
#include "tools/PrefsCommand.h"

namespace {

using engine::PlayerPrefs;

class PrefsCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::SetString("like", "done");
        PlayerPrefs::SetInt("tut", 1);
        PlayerPrefs::Save();
    }

    // As a member it exists before SetUp runs, so the first keys are already stored under the
    // harness's data folder.
    testing_support::Harness harness_{false};
};

TEST_F(PrefsCommandTest, ClearWithYesForgetsEveryStoredPreference) {
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(tools::PrefsCommand().run({"clear", "--yes"}), 0);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("cleared every preference"),
              std::string::npos);
    EXPECT_FALSE(PlayerPrefs::HasKey("like"));
    EXPECT_FALSE(PlayerPrefs::HasKey("tut"));
}

TEST_F(PrefsCommandTest, ClearWithoutYesOrWithBadArgumentsKeepsThePreferences) {
    // A well-formed clear that lacks its confirmation gives 1, a malformed command line gives 2.
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {{{"clear"}, 1},
                 {{}, 2},
                 {{"wipe"}, 2},
                 {{"clear", "now"}, 2},
                 {{"clear", "--data-dir"}, 2}};
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(tools::PrefsCommand().run(c.args), c.status) << ::testing::PrintToString(c.args);
        EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
    }
    // One check after the loop covers every case, since nothing in the loop stores the key again.
    EXPECT_EQ(PlayerPrefs::GetString("like"), "done");
}

TEST_F(PrefsCommandTest, ClearOfAnotherDataFolderLeavesThisOneAlone) {
    const std::filesystem::path mine = harness_.dataFolder();
    const std::filesystem::path other = mine / "other";
    engine::Application::SetPersistentDataPathOverride(other);
    PlayerPrefs::SetString("music", "mute");
    PlayerPrefs::Save();
    engine::Application::SetPersistentDataPathOverride(mine);

    ::testing::internal::CaptureStdout();
    EXPECT_EQ(tools::PrefsCommand().run({"clear", "--yes", "--data-dir=" + other.string()}), 0);
    ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(PlayerPrefs::HasKey("music"));
    // Set again so that `like` is read from this folder, whichever folder the command left in
    // force.
    engine::Application::SetPersistentDataPathOverride(mine);
    EXPECT_EQ(PlayerPrefs::GetString("like"), "done");
}

}  // namespace
