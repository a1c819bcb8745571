#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/ManagerInstance.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// The persistent player of the background soundtrack. The opening track plays once
// when the run starts; a battle, the closing scene and the end of the victory popup
// each ask for one of the other tracks at random.
class TheMusic : public engine::Component {
public:
    // The stored switch: "mute" or "no"; anything else reads as not muted.
    static constexpr const char* kMuteKey = "music";

    static TheMusic* Instance() { return ManagerInstance<TheMusic>::Get(); }

    // Entry 0 is the opening track; the others are the random picks. A missing
    // asset leaves a null entry, which plays nothing.
    std::vector<std::shared_ptr<const engine::AudioClip>> LIST_SOUNDTRACK;

    // Stops whatever plays and plays track _index; nothing for an index outside the list.
    void Play(std::int32_t _index);
    // A track picked uniformly among all but the opening one. With no such track the
    // current music goes on.
    void Play();
    void Stop();

    bool Mute() const;
    // Mutes or unmutes and stores the switch at once.
    void SetMute(bool mute);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::AudioSource> m_AudioSource;
};

}  // namespace game
