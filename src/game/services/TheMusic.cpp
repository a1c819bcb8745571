/*
 * Plays one looping track at a time through a single audio source. Awake claims the instance,
 * finds or adds the source, loads the tracks and applies the stored mute switch; Start then begins
 * the opening track, so the switch is in force before the first note. A duplicate does neither.
 */
#include "game/services/TheMusic.h"

#include <array>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "game/services/AudioSourceOnObject.h"
#include "game/services/MuteSwitch.h"

namespace game {

namespace {

// The opening track first; the battle tracks are the random picks.
constexpr std::array<std::string_view, 4> kSoundtrack{
    "Audio/music_theme", "Audio/music_battle_1", "Audio/music_battle_2", "Audio/music_battle_3"};

// Used only when the object has no audio source yet. Playback waits for Play, which first gives
// the source its clip.
engine::AudioSourceDef MusicPlayer() {
    engine::AudioSourceDef def;
    def.loop = true;
    def.playOnAwake = false;
    return def;
}

}  // namespace

void TheMusic::Awake() {
    if (!ManagerInstance<TheMusic>::Claim(*this)) {
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    m_AudioSource = &AudioSourceOnObject(gameObject(), MusicPlayer());
    for (const std::string_view track : kSoundtrack) {
        LIST_SOUNDTRACK.push_back(engine::Resources::LoadAudioClip(track));
    }
    SetMute(MuteSwitch::IsMuted(kMuteKey));
}

void TheMusic::Start() {
    if (Instance() == this) {
        Play(0);
    }
}

void TheMusic::Play(std::int32_t _index) {
    engine::AudioSource* source = m_AudioSource.get();
    if (source == nullptr || _index < 0 ||
        _index >= static_cast<std::int32_t>(LIST_SOUNDTRACK.size())) {
        return;
    }
    source->Stop();
    source->SetClip(LIST_SOUNDTRACK[static_cast<std::size_t>(_index)]);
    source->Play();
}

// The upper bound of Range is exclusive: with four tracks it yields 1, 2 or 3, and never the
// opening track at 0.
void TheMusic::Play() {
    const auto tracks = static_cast<std::int32_t>(LIST_SOUNDTRACK.size());
    if (tracks > 1) {
        Play(engine::Random::Range(1, tracks));
    }
}

void TheMusic::Stop() {
    if (engine::AudioSource* source = m_AudioSource.get()) {
        source->Stop();
    }
}

bool TheMusic::Mute() const {
    const engine::AudioSource* source = m_AudioSource.get();
    return source != nullptr && source->mute();
}

void TheMusic::SetMute(bool mute) {
    if (engine::AudioSource* source = m_AudioSource.get()) {
        source->SetMute(mute);
    }
    // Stores the state read back from the source, not the argument, so without a source the stored
    // word is "no".
    MuteSwitch::Store(kMuteKey, Mute());
}

}  // namespace game
