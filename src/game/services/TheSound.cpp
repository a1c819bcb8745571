/*
 * Plays short effects by enum value through one audio source. LoadSoundTable fills a table whose
 * positions match the enum, so PlaySoundInGame can use a value as an index and hand the clip to
 * PlaySound. The source and the table are set up in Awake; a request that comes earlier is
 * dropped.
 */
#include "game/services/TheSound.h"

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "game/services/AudioSourceOnObject.h"
#include "game/services/MuteSwitch.h"

namespace game {

namespace {

constexpr std::array kSoldierAttackSounds{SoundInGame::attack_soldier, SoundInGame::attack_soldier1,
                                          SoundInGame::attack_soldier2};

engine::AudioSourceDef EffectsPlayer() {
    engine::AudioSourceDef def;
    def.playOnAwake = false;
    return def;
}

}  // namespace

void TheSound::Awake() {
    if (!ManagerInstance<TheSound>::Claim(*this)) {
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    m_AudioSource = &AudioSourceOnObject(gameObject(), EffectsPlayer());
    LoadSoundTable();
}

void TheSound::Start() {
    // A duplicate left Awake before it got a source, so its Mute() is false; letting it call
    // SetMute would overwrite a stored "mute" with "no".
    if (Instance() == this) {
        SetMute(MuteSwitch::IsMuted(kMuteKey));
    }
}

void TheSound::Play(SOUND_IN_GAME eSound) {
    if (TheSound* sound = Instance()) {
        sound->PlaySoundInGame(eSound);
    }
}

void TheSound::PlaySoundInGame(SOUND_IN_GAME eSound) {
    const auto index = static_cast<std::size_t>(eSound);
    // The first test rejects numbers outside the enum, the second covers a table that is still
    // empty.
    if (IsDefined(eSound) && index < LIST_SOUND_IN_GAME.size()) {
        PlaySound(LIST_SOUND_IN_GAME[index].auSound);
    }
}

void TheSound::PlaySound(const std::shared_ptr<const engine::AudioClip>& _audio) {
    if (engine::AudioSource* source = m_AudioSource.get()) {
        source->PlayOneShot(_audio);  // a missing clip plays nothing
    }
}

// The upper bound of Range is exclusive, so the pick is 0, 1 or 2 and fits the array.
void TheSound::PlayerSoundSoldierAttack() {
    _rand = engine::Random::Range(0, static_cast<int>(kSoldierAttackSounds.size()));
    PlaySoundInGame(kSoldierAttackSounds.at(static_cast<std::size_t>(_rand)));
}

void TheSound::Stop() {
    if (engine::AudioSource* source = m_AudioSource.get()) {
        source->Stop();
    }
}

bool TheSound::Mute() const {
    const engine::AudioSource* source = m_AudioSource.get();
    return source != nullptr && source->mute();
}

void TheSound::SetMute(bool mute) {
    if (engine::AudioSource* source = m_AudioSource.get()) {
        source->SetMute(mute);
    }
    MuteSwitch::Store(kMuteKey, Mute());
}

void TheSound::AutoUpdateSound() {
    LoadSoundTable();
    engine::Debug::Log("SOUND UPDATE: DONE");
}

void TheSound::LoadSoundTable() {
    // AutoUpdateSound calls this again on a filled table; without the clear, new elements would
    // land behind the old ones and never be found by index.
    LIST_SOUND_IN_GAME.clear();
    for (std::int32_t i = 0; i < EnumCount<SOUND_IN_GAME>(); ++i) {
        const auto eSound = static_cast<SOUND_IN_GAME>(i);
        // An element is added even when its clip is missing, since skipping one would shift the
        // later positions. Value 15, heart, thus stays at position 15 with the clip from
        // "Audio/heart".
        LIST_SOUND_IN_GAME.push_back(
            {eSound, engine::Resources::LoadAudioClip("Audio/" + ToString(eSound))});
    }
}

}  // namespace game
