#pragma once

#include <optional>

#include "engine/core/Routine.h"
#include "game/tutorial/TutorialStep.h"

namespace game {

// A pause of game time that lets the first wave reach the towers before the skills
// are shown; opening the skill board ends it early.
class TS_WaitBeforeSkills : public TutorialStep {
public:
    TS_WaitBeforeSkills() : TutorialStep(EventID::SHOW_BOARD_SKILLS) {}

    float _waitSeconds = 8.0f;

    void OnStartStep() override;
    void OnEndStep() override;

private:
    engine::Routine Wait();

    std::optional<engine::RoutineId> wait_;
};

}  // namespace game
