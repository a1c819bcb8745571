#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/towers/Tower.h"

namespace game {

class TheElectric;

// The lightning tower: an instant hit on the kept target with a lightning line
// from each emitter of its level, a strike effect that grows with the level, and a
// splash of a fifth of the damage around the target.
class TowerElectric : public Tower {
public:
    static constexpr float kStrikeSeconds = 0.3f;
    // The strike effect sits just in front of the target's body.
    static constexpr float kStrikeDepth = 0.02f;
    static constexpr std::array<float, 4> kStrikeScale = {1.0f, 1.15f, 1.3f, 1.5f};
    static constexpr std::int32_t kSplashDivisor = 5;

    engine::Ref<engine::GameObject> m_objThunder;  // the strike effect, with particles
    engine::Ref<TheElectric> m_MainTheElectric1;   // the emitters of the current level
    engine::Ref<TheElectric> m_MainTheElectric2;   // none below level_4
    LevelBodies LIST_TOWER_LEVEL;
    // One emitter for each of level_1 to level_3, then the two of level_4.
    std::array<engine::Ref<TheElectric>, 5> LIST_ELECTRIC_LEVEL;

    static std::int32_t SplashDamage(std::int32_t damage) { return damage / kSplashDivisor; }

    void Attack(Enemy& _enemy) override;
    void FindCurrentEnemy() override { KeepOrFindTarget(); }
    void SetTowerRender(int _level, bool _animate) override;

private:
    engine::Routine Strike(engine::Vector3 point);
};

}  // namespace game
