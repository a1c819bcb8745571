/*
 * Drives the music player and reads the results back from a recording mixer, which keeps the list
 * of tracks played and the current one. The fixture runs one frame first, so the tests start with
 * the theme already playing. From there they cover the track list, the switch on entering a
 * battle, the random pick and the choice by index, with its edge cases.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/config/TheDataManager.h"
#include "game/services/TheMusic.h"
#include "support/Harness.h"

namespace {

using game::TheMusic;

const std::set<std::string> kBattleTracks{"Audio/music_battle_1", "Audio/music_battle_2",
                                          "Audio/music_battle_3"};

class MusicTest : public ::testing::Test {
protected:
    MusicTest() { harness_.Frames(1); }

    // Throws when no player exists, so a failed start is reported as a test error and not as a
    // null access.
    static TheMusic& Music() {
        TheMusic* music = TheMusic::Instance();
        if (music == nullptr) {
            throw std::runtime_error("no music player");
        }
        return *music;
    }
    engine::RecordingMixer& mixer() { return harness_.platform().recordingMixer(); }

    testing_support::Harness harness_;
};

TEST_F(MusicTest, TheSoundtrackIsTheThemeThenTheThreeBattleTracks) {
    std::vector<std::string> paths;
    for (const auto& clip : Music().LIST_SOUNDTRACK) {
        ASSERT_NE(clip, nullptr);
        paths.push_back(clip->path());
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"Audio/music_theme", "Audio/music_battle_1",
                                               "Audio/music_battle_2", "Audio/music_battle_3"}));
}

TEST_F(MusicTest, TheRunOpensWithTheThemeAndABattlePlaysABattleTrack) {
    EXPECT_EQ(mixer().musicPlayed(), std::vector<std::string>{"Audio/music_theme"});
    EXPECT_TRUE(mixer().musicLooping());

    game::TheDataManager::THE_PLAYER_DATA().iCurrentLevel = 0;
    harness_.LoadScene("Gameplay");
    harness_.Frames(1);

    // Two entries mean the scene change started exactly one more track after the theme.
    ASSERT_EQ(mixer().musicPlayed().size(), 2u);
    EXPECT_TRUE(kBattleTracks.contains(mixer().currentMusic())) << mixer().currentMusic();
    EXPECT_TRUE(mixer().musicLooping());
}

TEST_F(MusicTest, TheRandomPickCoversEveryTrackButTheOpeningOne) {
    std::set<std::string> picked;
    // If the three tracks are equally likely, one given track stays out of sixty picks with a
    // chance of (2/3)^60, about 3 in 100 billion, so a chance failure is negligible.
    for (int i = 0; i < 60; ++i) {
        Music().Play();
        picked.insert(mixer().currentMusic());
    }
    EXPECT_EQ(picked, kBattleTracks);
}

TEST_F(MusicTest, PlayByIndexSwitchesTracksAndIgnoresAnIndexOutsideTheList) {
    Music().Play(2);
    EXPECT_EQ(mixer().currentMusic(), "Audio/music_battle_2");

    // The list has indices 0 to 3, so 4 is the first one past the end.
    Music().Play(4);
    Music().Play(-1);
    EXPECT_EQ(mixer().currentMusic(), "Audio/music_battle_2");

    Music().Stop();
    EXPECT_TRUE(mixer().currentMusic().empty());
}

TEST_F(MusicTest, AMissingTrackPlaysNothingAndTooFewTracksKeepTheCurrentOne) {
    // The theme is playing here, so an empty current track shows that the null entry also ended
    // what was playing.
    Music().LIST_SOUNDTRACK[1] = nullptr;
    Music().Play(1);
    EXPECT_TRUE(mixer().currentMusic().empty());

    Music().Play(0);
    // With only the theme left, the random pick has nothing to choose from, as it leaves out index
    // 0.
    Music().LIST_SOUNDTRACK.resize(1);
    Music().Play();
    EXPECT_EQ(mixer().currentMusic(), "Audio/music_theme");
}

}  // namespace
