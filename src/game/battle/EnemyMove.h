#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class Enemy;
class TheRoad;

// Walks the enemy along its road point by point while the battle plays and the
// enemy is Moving, and turns the render child to face the way it walks. Keeps the
// depth rule: z equals y after every step.
class EnemyMove : public engine::Component {
public:
    float fSpeed = 0.0f;  // world units per second; 0 while frozen
    engine::Ref<TheRoad> m_theRoad;
    std::int32_t iIndexTheRoad = 0;  // the road point being walked to
    engine::Vector3 vCurrentPos;
    engine::Vector3 vTargetPos;

    // Found when the object is created: the render child is the first child.
    engine::Ref<engine::GameObject> m_TranRender;
    engine::Ref<Enemy> m_enemy;

    // A null road means the level's first road. Puts the enemy on the road's first
    // stored point, without offset.
    void SetRoad(TheRoad* _road);
    // A new walk from point 0 (with the road's random offset) at the record's speed.
    void Init();
    // One frame's step toward the current target point.
    void Move();
    // Mirrored while walking left.
    void Rotation();
    // Turns the render child: mirrored faces left.
    void SetMirrored(bool mirrored);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
