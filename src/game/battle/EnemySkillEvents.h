#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"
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

    // Kept in the running world's state, so a new world starts afresh.
    struct Shared {
        EventSlot<engine::Vector2> OnUsedSkillFreeze;
        EventSlot<engine::Vector2> OnUsedSkillMineOnRoad;
        EventSlot<engine::Vector2> OnUserSkillBoomFromSky;
    };
    static EventSlot<engine::Vector2>& OnUsedSkillFreeze() {
        return engine::State<Shared>().OnUsedSkillFreeze;
    }
    static EventSlot<engine::Vector2>& OnUsedSkillMineOnRoad() {
        return engine::State<Shared>().OnUsedSkillMineOnRoad;
    }
    static EventSlot<engine::Vector2>& OnUserSkillBoomFromSky() {
        return engine::State<Shared>().OnUserSkillBoomFromSky;
    }
};

}  // namespace game
