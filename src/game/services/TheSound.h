#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/ManagerInstance.h"
#include "game/services/SoundInGame.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// The persistent player of the game's short effects. Every effect of the game goes
// through PlaySoundInGame; a muted player stays silent, so callers never check the
// switch. A clip that is missing from the assets is skipped.
class TheSound : public engine::Component {
public:
    using SOUND_IN_GAME = SoundInGame;

    struct SOUND_IN_GAME_ELEMENT {
        SOUND_IN_GAME eSound = SOUND_IN_GAME::ui_buy_something;
        std::shared_ptr<const engine::AudioClip> auSound;  // null when the asset is missing
    };

    // The stored switch: "mute" or "no"; anything else reads as not muted.
    static constexpr const char* kMuteKey = "sound";

    static TheSound* Instance() { return ManagerInstance<TheSound>::Get(); }
    // The effect through the running sound manager; before the game has one (a
    // test that does not boot it) nothing plays.
    static void Play(SOUND_IN_GAME eSound);

    // The effect table: the element at position i holds the clip of value i.
    std::vector<SOUND_IN_GAME_ELEMENT> LIST_SOUND_IN_GAME;
    // The last pick of PlayerSoundSoldierAttack.
    std::int32_t _rand = 0;

    void PlaySoundInGame(SOUND_IN_GAME eSound);
    void PlaySound(const std::shared_ptr<const engine::AudioClip>& _audio);
    // One of the three soldier strike sounds, picked uniformly.
    void PlayerSoundSoldierAttack();
    void Stop();

    bool Mute() const;
    // Mutes or unmutes and stores the switch at once.
    void SetMute(bool mute);

    // Rebuilds the effect table from the "Audio/" assets, one element per value in
    // value order, and reports it in the log.
    void AutoUpdateSound();

protected:
    void Awake() override;
    void Start() override;

private:
    void LoadSoundTable();

    engine::Ref<engine::AudioSource> m_AudioSource;
};

}  // namespace game
