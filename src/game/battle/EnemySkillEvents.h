#pragma once

#include "engine/core/Math.h"
#include "game/foundation/EventSlot.h"

namespace game {

// The three notifications through which enemies learn of a skill cast at a point:
// freeze, a mine blast, a fire from the sky. Live enemies subscribe while active.
// The skill manager posts them (its CallUserSkill_* operations); they live here so
// that enemies do not depend on the skill board.
class EnemySkillEvents {
public:
    using UsedSkill = Handler<engine::Vector2>;

    EnemySkillEvents() = delete;

    inline static EventSlot<engine::Vector2> OnUsedSkillFreeze;
    inline static EventSlot<engine::Vector2> OnUsedSkillMineOnRoad;
    inline static EventSlot<engine::Vector2> OnUserSkillBoomFromSky;
};

}  // namespace game
