#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/towers/Tower.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The gunner: an instant hit on the kept target and a muzzle flash toward it.
class TowerGunner : public Tower {
public:
    // The five flash directions, in the order of LIST_FIRE (objFire_0 ... objFire_180).
    enum class FIRE : int { Fire_0, Fire_45, Fire_90, Fire_135, Fire_180 };

    LevelSprites LIST_TOWER_SPRITE;
    engine::Ref<engine::SpriteRenderer> sprTowerRender;
    engine::Ref<engine::GameObject> objFire_0;
    engine::Ref<engine::GameObject> objFire_45;
    engine::Ref<engine::GameObject> objFire_90;
    engine::Ref<engine::GameObject> objFire_135;
    engine::Ref<engine::GameObject> objFire_180;

    // The flash that points from the tower at t toward a target at p: up the map
    // to the right or left, or down, split at 45 degrees into straight down and
    // down to the side.
    static FIRE FireDirection(engine::Vector2 t, engine::Vector2 p);

    void Attack(Enemy& _enemy) override;
    void FindCurrentEnemy() override { KeepOrFindTarget(); }
    void SetTowerRender(int _level, bool _animate) override;

private:
    // The flash object hides itself (its template gives it a short life).
    void ShowFire(engine::Vector2 targetPos);
};

}  // namespace game
