/*
 * Drives the sound player and compares the clips that the harness recorded with the expected asset
 * names. The fixture runs one frame so that the player exists, and the tests then reach it through
 * its static instance. A sound value picks a table entry, the entry holds the clip, and playing it
 * adds one name to the recorded list. Other tests empty or rebuild that table, or load a scene
 * that brings a second player.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/io/Resources.h"
#include "game/services/TheSound.h"
#include "support/Harness.h"

namespace {

using game::SoundInGame;
using game::TheSound;
using Strings = std::vector<std::string>;

class SoundTest : public ::testing::Test {
protected:
    SoundTest() { harness_.Frames(1); }

    // Throws when there is no player, so a failed setup ends the test with a message instead of a
    // null dereference.
    static TheSound& Sound() {
        TheSound* sound = TheSound::Instance();
        if (sound == nullptr) {
            throw std::runtime_error("no sound player");
        }
        return *sound;
    }

    testing_support::Harness harness_;
};

TEST_F(SoundTest, EveryEffectPlaysTheAudioClipOfItsName) {
    ASSERT_EQ(Sound().LIST_SOUND_IN_GAME.size(),
              static_cast<std::size_t>(game::EnumCount<SoundInGame>()));
    // The loop index serves both as the enum value and as the table position, so this holds only
    // while the values run from 0 without gaps and the table keeps their order.
    for (std::int32_t i = 0; i < game::EnumCount<SoundInGame>(); ++i) {
        const auto sound = static_cast<SoundInGame>(i);
        SCOPED_TRACE(game::ToString(sound));
        EXPECT_EQ(Sound().LIST_SOUND_IN_GAME[static_cast<std::size_t>(i)].eSound, sound);
        // Clears the record so that the comparison below sees just the one clip of this round.
        harness_.ClearSounds();

        Sound().PlaySoundInGame(sound);

        EXPECT_EQ(harness_.soundsPlayed(), Strings{"Audio/" + game::ToString(sound)});
    }
}

TEST_F(SoundTest, EffectsPlayOnTopOfEachOtherAndOfTheMusic) {
    const std::string music = harness_.platform().recordingMixer().currentMusic();
    // Without a track playing, the final comparison would match two empty names and prove nothing.
    ASSERT_FALSE(music.empty());

    Sound().PlaySoundInGame(SoundInGame::ui_coin);
    Sound().PlaySoundInGame(SoundInGame::ui_coin);

    EXPECT_EQ(harness_.soundsPlayed(), (Strings{"Audio/ui_coin", "Audio/ui_coin"}));
    EXPECT_EQ(harness_.platform().recordingMixer().currentMusic(), music);
}

TEST_F(SoundTest, AMissingClipIsSkippedWithoutError) {
    Sound().LIST_SOUND_IN_GAME[static_cast<std::size_t>(SoundInGame::heart)].auSound = nullptr;

    Sound().PlaySoundInGame(SoundInGame::heart);
    Sound().PlaySoundInGame(static_cast<SoundInGame>(99));  // no such value
    // A normal effect comes last to show that the two skipped calls did not stop the player; it is
    // the one clip recorded.
    Sound().PlaySoundInGame(SoundInGame::ui_coin);

    EXPECT_EQ(harness_.soundsPlayed(), Strings{"Audio/ui_coin"});
}

TEST_F(SoundTest, AutoUpdateSoundRebuildsTheTableWithEmptyEntriesForMissingAssets) {
    const auto empty = harness_.dataFolder() / "no-assets";
    std::filesystem::create_directory(empty);
    engine::Resources::SetRoots({empty});

    Sound().AutoUpdateSound();
    Sound().PlaySoundInGame(SoundInGame::ui_click_next);
    // The roots are reset before the assertions, since a failing ASSERT leaves the test at once
    // and would carry the empty folder into later tests.
    engine::Resources::SetRoots({});

    ASSERT_EQ(Sound().LIST_SOUND_IN_GAME.size(),
              static_cast<std::size_t>(game::EnumCount<SoundInGame>()));
    for (const TheSound::SOUND_IN_GAME_ELEMENT& element : Sound().LIST_SOUND_IN_GAME) {
        EXPECT_EQ(element.auSound, nullptr) << game::ToString(element.eSound);
    }
    EXPECT_TRUE(harness_.soundsPlayed().empty());
    EXPECT_TRUE(harness_.Logged("SOUND UPDATE: DONE"));
}

TEST_F(SoundTest, TheSoldierAttackPlaysOnlyTheThreeSoldierClips) {
    const std::set<std::string> soldierClips{"Audio/attack_soldier", "Audio/attack_soldier1",
                                             "Audio/attack_soldier2"};
    // Sixty draws make a false failure very unlikely: if the three clips are equally likely, a
    // given one is missed with a chance of (2/3)^60, about 3 in 100 billion.
    for (int i = 0; i < 60; ++i) {
        Sound().PlayerSoundSoldierAttack();
        EXPECT_GE(Sound()._rand, 0);
        EXPECT_LT(Sound()._rand, 3);
    }

    const Strings played = harness_.soundsPlayed();
    EXPECT_EQ(played.size(), 60u);
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()), soldierClips);
}

TEST_F(SoundTest, StaysAcrossScenesAndADuplicateDestroysItself) {
    engine::Ref<TheSound> first(&Sound());
    harness_.runtime().RegisterScene("WithItsOwnPlayer", [] {
        engine::GameObject::Create("TheSound").AddComponent<TheSound>();
    });
    harness_.runtime().RequestScene("WithItsOwnPlayer");
    harness_.Frames(2);

    ASSERT_TRUE(first);
    EXPECT_EQ(TheSound::Instance(), first.get());
    int players = 0;
    for (const engine::GameObject* root : harness_.runtime().roots()) {
        // Counts the roots by name, so a duplicate object left behind would give 2.
        players += root->name() == "TheSound" ? 1 : 0;
    }
    EXPECT_EQ(players, 1);

    Sound().PlaySoundInGame(SoundInGame::ui_click_back);
    EXPECT_EQ(harness_.soundsPlayed(), Strings{"Audio/ui_click_back"});
}

}  // namespace
