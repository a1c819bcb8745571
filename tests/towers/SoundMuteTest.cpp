/*
 * Runs the game with the mute switches of music and effects in different states and checks both
 * what reaches the recording mixer and what is stored. The stored text has to be in PlayerPrefs
 * before BootGame, since the two players take their state from it at the start, and a frame is run
 * before anything is checked. From then on the players hold the state, and SetMute changes it and
 * writes it back. The last test leaves out the boot and flips the sound switch in a running battle
 * instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SoldierField.h"
#include "engine/audio/Mixer.h"
#include "engine/io/PlayerPrefs.h"
#include "game/battle/Enemy.h"
#include "game/scenes/GameBoot.h"
#include "game/services/TheMusic.h"
#include "game/services/TheSound.h"
#include "game/towers/Soldier.h"
#include "support/Harness.h"

namespace {

using engine::PlayerPrefs;
using game::SoundInGame;
using game::TheMusic;
using game::TheSound;

// Each case is a run of its own.
TEST(MuteSwitch, StoredSwitchesAreReadAtStartAndWrittenBack) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        bool muted;
        const char* written;
    };
    // Only the exact text "mute" mutes. A missing value or any other text, even "Mute", counts as
    // sounding and is replaced by "no".
    const Case cases[] = {
        {"missing", std::nullopt, false, "no"},
        {"no", "no", false, "no"},
        {"mute", "mute", true, "mute"},
        {"other text", "Mute", false, "no"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::Harness fresh(false);
        // The missing case leaves both keys unset, which is not the same as storing an empty text.
        if (c.stored) {
            PlayerPrefs::SetString("music", *c.stored);
            PlayerPrefs::SetString("sound", *c.stored);
        }
        game::BootGame();
        fresh.Frames(1);

        // Asserted, because the checks that follow go through these pointers.
        ASSERT_NE(TheMusic::Instance(), nullptr);
        ASSERT_NE(TheSound::Instance(), nullptr);
        EXPECT_EQ(TheMusic::Instance()->Mute(), c.muted);
        EXPECT_EQ(TheSound::Instance()->Mute(), c.muted);
        EXPECT_EQ(PlayerPrefs::GetString("music"), c.written);
        EXPECT_EQ(PlayerPrefs::GetString("sound"), c.written);
    }
}

// Starts the game with the switches a previous run left in the preferences store.
class MuteSwitchTest : public ::testing::Test {
protected:
    // An empty optional leaves its key unset, so that player starts unmuted. Call this before
    // Music() or Sound(), which dereference the instances without a check.
    void Boot(const std::optional<std::string>& music, const std::optional<std::string>& sound) {
        if (music) {
            PlayerPrefs::SetString("music", *music);
        }
        if (sound) {
            PlayerPrefs::SetString("sound", *sound);
        }
        game::BootGame();
        harness_.Frames(1);
    }

    engine::RecordingMixer& mixer() { return harness_.platform().recordingMixer(); }
    static TheMusic& Music() { return *TheMusic::Instance(); }
    static TheSound& Sound() { return *TheSound::Instance(); }

    testing_support::Harness harness_{false};
};

TEST_F(MuteSwitchTest, MutedMusicIsSilentWhileEffectsStillPlay) {
    Boot("mute", std::nullopt);
    Sound().PlaySoundInGame(SoundInGame::ui_click_next);

    // Muted music shows as no current track, not as a track at zero volume.
    EXPECT_TRUE(mixer().currentMusic().empty());
    EXPECT_EQ(harness_.soundsPlayed(), std::vector<std::string>{"Audio/ui_click_next"});

    // Unmuting brings back the track the music player holds.
    Music().SetMute(false);
    // No new request to play is made: the player keeps its track while muted and starts it again
    // itself.
    EXPECT_EQ(mixer().currentMusic(), "Audio/music_theme");
}

TEST_F(MuteSwitchTest, MutedEffectsAreSilentWhileTheMusicStillPlays) {
    Boot(std::nullopt, "mute");
    Sound().PlaySoundInGame(SoundInGame::ui_click_next);
    // The soldiers' attack sound has a call of its own, which must obey the switch too.
    Sound().PlayerSoundSoldierAttack();

    EXPECT_EQ(mixer().currentMusic(), "Audio/music_theme");
    EXPECT_FALSE(mixer().musicMuted());
    EXPECT_TRUE(harness_.soundsPlayed().empty());
}

TEST_F(MuteSwitchTest, EachToggleIsStoredAtOnce) {
    Boot(std::nullopt, std::nullopt);
    struct Player {
        const char* key;
        std::function<bool()> mute;
        std::function<void(bool)> setMute;
    };
    // The two players are separate classes, so small functions let one loop put both through the
    // same steps.
    const Player players[] = {
        {"music", [] { return Music().Mute(); }, [](bool m) { Music().SetMute(m); }},
        {"sound", [] { return Sound().Mute(); }, [](bool m) { Sound().SetMute(m); }},
    };
    for (const Player& player : players) {
        SCOPED_TRACE(player.key);
        // Nothing was stored before the boot, so the first flip mutes and the second restores the
        // sound. Each is read back from the store with no frame in between.
        player.setMute(!player.mute());
        EXPECT_TRUE(player.mute());
        EXPECT_EQ(PlayerPrefs::GetString(player.key), "mute");

        player.setMute(!player.mute());
        EXPECT_FALSE(player.mute());
        EXPECT_EQ(PlayerPrefs::GetString(player.key), "no");
    }
    // Saved to the file, not only held in memory.
    EXPECT_TRUE(std::filesystem::exists(PlayerPrefs::filePath()));
}

// Deaths in battle obey the player's sound switch like every other effect.
TEST(MuteSwitch, AMutedSoundSwitchSilencesTheDeathsInBattle) {
    constexpr std::int32_t kLethal = 1'000'000;
    // The sounding pass shows that these deaths do make a sound. Without it, the silence of the
    // muted pass would prove nothing.
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "muted" : "sounding");
        test_fixtures::EnemyBattle battle;
        TheSound::Instance()->SetMute(muted);
        game::Enemy& enemy = battle.StandingAt({0.0f, 0.0f});
        // Too far from the enemy to fight it.
        game::Soldier& soldier = test_fixtures::CreateSoldier({4.0f, 0.0f});
        battle.harness.Frames(1);
        // Drops whatever was heard while the units started, so that the deaths alone are compared.
        battle.harness.ClearSounds();

        enemy.ReduceHP(kLethal);
        soldier.ReduceHP(kLethal);

        // The whole list is compared, order included: the enemy is killed first, then the soldier.
        const std::vector<std::string> sounding{"Audio/enemy_die_human", "Audio/soldier_die"};
        EXPECT_EQ(battle.harness.soundsPlayed(), muted ? std::vector<std::string>{} : sounding);
    }
}

}  // namespace
