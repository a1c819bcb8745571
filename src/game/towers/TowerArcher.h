#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/towers/Tower.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The archer tower: three archer slots on its deck, each with a figure seen from
// the front (for targets lower on the map) and one seen from behind. Only slot 0
// is manned at level_1 and level_2, with one arrow per attack; at level_3 and
// level_4 all three shoot, kBurstGap apart. An arrow leaves animationTime after
// its archer starts the "Attack" state.
class TowerArcher : public Tower {
public:
    static constexpr int kSlots = 3;
    static constexpr float kBurstGap = 0.2f;
    static constexpr const char* kAttackState = "Attack";
    using Archers = std::array<engine::Ref<engine::Animator>, kSlots>;

    float animationTime = 0.2f;  // seconds of wind-up before an arrow leaves
    engine::Ref<engine::GameObject> _bullet;
    engine::Ref<engine::GameObject> m_StartBullet1;  // the firing point of each slot
    engine::Ref<engine::GameObject> m_StartBullet2;
    engine::Ref<engine::GameObject> m_StartBullet3;
    Archers _frontArchers;
    Archers _backArchers;
    Archers _archers;  // the figure of each slot in use now
    LevelSprites LIST_TOWER_SPRITE;
    engine::Ref<engine::SpriteRenderer> sprTowerRender;

    void Init() override;
    void Attack(Enemy& _enemy) override;
    // Keeps the target, then turns every manned slot toward it.
    void FindCurrentEnemy() override;
    // Every slot back to its front figure, and the level's picture.
    void SetTowerRender(int _level, bool _animate) override;

    // Shows the slot's front or back figure; slots 1 and 2 stay empty below level_3.
    void ChangeArcher(bool front, int index);

private:
    bool AllSlotsManned() const { return eTowerLevel >= TOWER_LEVEL::level_3; }
    engine::Routine Shot(engine::Ref<Enemy> target);
    engine::Routine Arrow(engine::Vector2 start, engine::Ref<Enemy> target, int slot);
    engine::Vector2 FiringPoint(int slot) const;
    void FaceTarget(int slot, engine::Vector2 targetPos);
};

}  // namespace game
