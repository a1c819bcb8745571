#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/towers/Tower.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The magic tower: its caster winds up for kWindUp, sends one homing bolt at the
// kept target, and shows its normal picture again kRecover later.
class TowerMagic : public Tower {
public:
    static constexpr float kWindUp = 0.2f;
    static constexpr float kRecover = 0.1f;
    // A bolt is sent only at a target nearer than this to the firing point.
    static constexpr float kMaxBoltDistance = 20.0f;

    engine::Ref<engine::SpriteRenderer> m_WitchSpriterRenderer;  // the caster
    std::string m_spriteWitch_normal;
    std::string m_spriteWitch_attack;
    engine::Ref<engine::GameObject> m_tranStartBullet;  // the caster's hands
    engine::Ref<engine::GameObject> _bullet;
    LevelSprites LIST_TOWER_SPRITE;
    engine::Ref<engine::SpriteRenderer> sprTowerRender;

    void Attack(Enemy& _enemy) override;
    void FindCurrentEnemy() override { KeepOrFindTarget(); }
    void SetTowerRender(int _level, bool _animate) override;

private:
    // angle: the caster's turn (y rotation) once the cast is over.
    engine::Routine Cast(float angle, engine::Ref<Enemy> target);
    void SendBolt(Enemy& target);
    void SetCasterPicture(const std::string& sprite);
};

}  // namespace game
