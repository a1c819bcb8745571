#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

// The enemy's walk and strike clips on its animation controller (which may be
// absent: then nothing plays). A strike is not restarted while the last one is
// still running, so a fast attack timer never stutters the clip.
class EnemyAnimation : public engine::Component {
public:
    enum class ANI : std::int32_t { Move, Attack };

    engine::Ref<engine::Animator> m_animator;
    std::string m_aniMove;  // clip names; empty when the template has none
    std::string m_aniAttack;
    float _attackAnimStartTime = -1.0e9f;  // game seconds

    void Play(ANI _ani, float _speed);
    // Freezes the pose where it is.
    void Stop();
};

}  // namespace game
