/*
 * Play sets the animator's speed before it picks a clip and Stop only zeroes that speed, so a
 * stopped strike runs on at the next Play(Attack) even when that call starts no clip.
 */
#include "game/battle/EnemyAnimation.h"

#include "engine/core/Time.h"
#include "engine/render/Animator.h"

namespace game {

void EnemyAnimation::Play(ANI _ani, float _speed) {
    engine::Animator* animator = m_animator.get();
    if (animator == nullptr) {
        return;
    }
    animator->SetSpeed(_speed);
    switch (_ani) {
        case ANI::Move:
            if (!m_aniMove.empty()) {
                animator->Play(m_aniMove);
            }
            break;
        case ANI::Attack: {
            if (m_aniAttack.empty()) {
                break;
            }
            const float now = engine::Time::time();
            // A 0.4 s clip at speed 2 lasts 0.2 s, so a new strike is refused until 0.2 s after
            // the last start.
            if (now - _attackAnimStartTime >= animator->GetClipLength(m_aniAttack) / _speed) {
                animator->Play(m_aniAttack);
                _attackAnimStartTime = now;
            }
            break;
        }
    }
}

void EnemyAnimation::Stop() {
    if (engine::Animator* animator = m_animator.get()) {
        animator->SetSpeed(0.0f);
    }
}

}  // namespace game
