#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "support/Harness.h"
#include "tools/PrefsCommand.h"

namespace {

using engine::PlayerPrefs;

TEST(PrefsCommand, ClearForgetsEveryStoredPreferenceAndSaysDone) {
    testing_support::Harness harness(false);
    PlayerPrefs::SetString("like", "done");
    PlayerPrefs::SetString("music", "mute");
    PlayerPrefs::SetInt("tut", 1);
    PlayerPrefs::Save();

    EXPECT_EQ(tools::PrefsCommand().run({"clear"}), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("like"));
    EXPECT_FALSE(PlayerPrefs::HasKey("music"));
    EXPECT_FALSE(PlayerPrefs::HasKey("tut"));
    EXPECT_TRUE(harness.Logged("DONE"));
}

TEST(PrefsCommand, AnythingButClearIsAUsageErrorAndKeepsThePreferences) {
    testing_support::Harness harness(false);
    PlayerPrefs::SetString("like", "done");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"wipe"}, {"clear", "now"}}) {
        EXPECT_EQ(tools::PrefsCommand().run(args), 2);
    }
    EXPECT_EQ(PlayerPrefs::GetString("like"), "done");
}

}  // namespace
