#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// One falling fire of the fire-from-sky skill: it drops from above and to the
// right of its target point and, on landing, explodes and announces the hit to
// every enemy (CallUserSkill_BoomFroomSky of the skill manager).
class FireMove : public engine::Component {
public:
    // Where a fire starts, from its target point.
    static constexpr engine::Vector2 kStartOffset{5.0f, 8.0f};

    float fSpeed = 10.0f;  // template value, world units per second

    engine::Vector2 vStartPos;
    engine::Vector2 vTargetPos;
    engine::Vector2 vCurrentPos;
    bool bPlay = false;

    // Starts the fall toward _target; the caller activates the fire.
    void Play(engine::Vector2 _target);

protected:
    void Update() override;

private:
    void Land();
};

}  // namespace game
