/*
 * Checks how audio sources share one music channel and a stream of effects, as seen by a mixer
 * that records what it is told to play. A looping source takes the music channel and any other
 * plays as an effect. The channel belongs to the source that played last, and only that source may
 * stop or mute it. Mute, deactivation and destruction are followed through the mixer's current
 * music and its play history.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "support/Harness.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSourceDef;
using Strings = std::vector<std::string>;

namespace {

// The first string is the name that shows up in the mixer's histories; the one with the extension
// never does.
std::shared_ptr<const AudioClip> Clip(const std::string& path) {
    return std::make_shared<const AudioClip>(path, path + ".wav");
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource& NewSource(AudioSourceDef def) {
        // Overrides whatever the caller passed, so that nothing sounds before a test calls Play. A
        // test of starting on awake has to add its component directly.
        def.playOnAwake = false;
        return engine::GameObject::Create("Speaker").AddComponent<AudioSource>(std::move(def));
    }
    // One recorder serves all sources of a test, so its histories mix their plays in call order.
    engine::RecordingMixer& mixer() { return harness_.platform().recordingMixer(); }

    testing_support::Harness harness_{false};
    std::shared_ptr<const AudioClip> track_ = Clip("Audio/soundtrack_1");
    std::shared_ptr<const AudioClip> click_ = Clip("Audio/ui_click_next");
    std::shared_ptr<const AudioClip> coin_ = Clip("Audio/ui_coin");
};

TEST_F(AudioSourceTest, PlayGoesToMusicWhenLoopingElseToEffects) {
    struct Case {
        const char* name;
        bool loop;
        bool mute;
        Strings music;
        Strings effects;
    };
    const Case cases[] = {
        {"looping", true, false, {"Audio/soundtrack_1"}, {}},
        {"once", false, false, {}, {"Audio/soundtrack_1"}},
        {"muted looping", true, true, {}, {}},
        {"muted once", false, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sources of earlier cases stay alive in the same scene, so the record is emptied to show
        // this case's plays alone.
        mixer().Clear();
        AudioSource& source = NewSource({.clip = track_, .loop = c.loop, .mute = c.mute});
        source.Play();
        source.PlayOneShot(click_);

        EXPECT_EQ(mixer().musicPlayed(), c.music);
        // The one-shot goes to the effects even from a looping source. Unmuted and not looping,
        // the list is the soundtrack followed by the click; when muted, neither is recorded.
        Strings effects = c.effects;
        if (!c.mute) {
            effects.push_back("Audio/ui_click_next");
        }
        EXPECT_EQ(mixer().effectsPlayed(), effects);
        if (!c.music.empty()) {
            EXPECT_TRUE(mixer().musicLooping());
            EXPECT_FALSE(mixer().musicMuted());
        }
        source.Stop();
        // Holds in all four cases, including those where the source never had any music to stop.
        EXPECT_EQ(mixer().currentMusic(), "");
    }
}

TEST_F(AudioSourceTest, NoClipPlaysNothing) {
    // Looping is set so that the missing clip alone keeps the source from playing; isPlaying must
    // not report a request that had nothing to play.
    AudioSource& source = NewSource({.clip = nullptr, .loop = true});
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(mixer().musicPlayed().empty());
    EXPECT_TRUE(mixer().effectsPlayed().empty());
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesTheMusicAndUnmuteBringsItBack) {
    AudioSource& playing = NewSource({.clip = track_, .loop = true});
    playing.Play();
    playing.SetMute(true);
    EXPECT_TRUE(mixer().musicMuted());
    EXPECT_EQ(mixer().currentMusic(), "Audio/soundtrack_1") << "muted, not stopped";
    playing.SetMute(false);
    EXPECT_FALSE(mixer().musicMuted());
    // One entry after a mute and an unmute means the track went on silently and was not started
    // again.
    EXPECT_EQ(mixer().musicPlayed(), Strings{"Audio/soundtrack_1"});

    // Muted from the start, as with the music switch off at start-up.
    mixer().Clear();
    AudioSource& silent =
        NewSource({.clip = Clip("Audio/soundtrack_2"), .loop = true, .mute = true});
    // Playing while muted still takes the channel from the other source, which stops its track,
    // but hands nothing to the mixer yet. The new track is first played when the mute is lifted.
    silent.Play();
    EXPECT_EQ(mixer().currentMusic(), "") << "the channel is the muted source's now";
    EXPECT_TRUE(silent.isPlaying());
    EXPECT_FALSE(playing.isPlaying());
    silent.SetMute(false);
    EXPECT_EQ(mixer().musicPlayed(), Strings{"Audio/soundtrack_2"});
    EXPECT_FALSE(mixer().musicMuted());
}

TEST_F(AudioSourceTest, OnlyTheSourceHoldingTheMusicStopsIt) {
    AudioSource& first = NewSource({.clip = track_, .loop = true});
    AudioSource& second = NewSource({.clip = Clip("Audio/soundtrack_2"), .loop = true});
    first.Play();
    second.Play();
    // The first source lost the channel when the second began to play. Its late Stop and SetMute
    // must leave the other's music running and audible.
    first.Stop();
    first.SetMute(true);
    EXPECT_EQ(mixer().currentMusic(), "Audio/soundtrack_2");
    EXPECT_FALSE(mixer().musicMuted());
    second.Stop();
    EXPECT_EQ(mixer().currentMusic(), "");
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsAndDeactivationOrDestructionStops) {
    engine::GameObject& speaker = engine::GameObject::Create("Music");
    // Added without NewSource, which would turn playOnAwake off. The music is expected at once,
    // before any frame has run.
    speaker.AddComponent<AudioSource>(AudioSourceDef{.clip = track_, .loop = true});
    EXPECT_EQ(mixer().currentMusic(), "Audio/soundtrack_1");

    speaker.SetActive(false);
    EXPECT_EQ(mixer().currentMusic(), "");
    speaker.SetActive(true);
    EXPECT_EQ(mixer().currentMusic(), "Audio/soundtrack_1");

    engine::Destroy(&speaker);
    // Destroy is deferred, so a frame has to pass before the music stops. The history holds two
    // plays: one from the awake, one from the reactivation.
    harness_.Frames(1);
    EXPECT_EQ(mixer().currentMusic(), "");
    EXPECT_EQ(mixer().musicPlayed(), (Strings{"Audio/soundtrack_1", "Audio/soundtrack_1"}));
}

}  // namespace

namespace {

// A long headless run plays effects for hours; the record of them stays bounded.
TEST(RecordingMixerTest, KeepsABoundedHistoryOfTheLatestPlays) {
    engine::RecordingMixer mixer;
    // Three times the history is enough to overflow even the upper bound of twice kHistory allowed
    // below.
    const std::size_t plays = 3 * engine::RecordingMixer::kHistory;
    for (std::size_t i = 0; i < plays; ++i) {
        mixer.PlayEffect("Audio/" + std::to_string(i));
        mixer.PlayMusic("Audio/music_" + std::to_string(i), true);
    }
    for (const auto* history : {&mixer.effectsPlayed(), &mixer.musicPlayed()}) {
        // The size may vary between one and two histories, which leaves the mixer free to trim in
        // batches rather than on each play.
        EXPECT_GE(history->size(), engine::RecordingMixer::kHistory);
        EXPECT_LE(history->size(), 2 * engine::RecordingMixer::kHistory);
    }
    EXPECT_EQ(mixer.effectsPlayed().back(), "Audio/" + std::to_string(plays - 1));
    // Entries must be the latest ones without gaps: if 300 plays left 150 entries, the oldest
    // would be number 150 and the newest 299.
    EXPECT_EQ(mixer.effectsPlayed().front(),
              "Audio/" + std::to_string(plays - mixer.effectsPlayed().size()));
}

}  // namespace
