#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TutorialStep;

// The battle tutorial: the steps under its object, run one after another, once in a
// player's life. It starts by itself in the first two levels; a player further on
// has it marked complete without seeing it. The flag lives in the preferences, not
// in the save file, so resetting the game does not bring the tutorial back.
class TutorialGame : public engine::Component {
public:
    static constexpr const char* COMPLETE_KEY = "tut";
    // The record counts levels from 0: levels 0 and 1 show the tutorial.
    static constexpr std::int32_t kLastLevelWithTutorial = 1;

    static bool IsComplete();
    static void SetComplete(bool complete);

    void TryStartTutorial();
    // Throws std::runtime_error("Tutorial dublicate step <index>") when two steps
    // share an index; the tutorial then does not start.
    void StartTutorial(const std::vector<TutorialStep*>& steps);
    void ToNextStep();
    void EndTutorial();

    // -1 before the first step.
    std::int32_t CurrentStep() const { return _currentStep; }
    TutorialStep* Step(std::int32_t index) const;
    // The sequence has gone beyond that step (or has ended): its event no longer
    // moves the tutorial on.
    bool HasPassed(std::int32_t index) const;

protected:
    void Start() override;

private:
    std::map<std::int32_t, engine::Ref<TutorialStep>> _steps;
    std::int32_t _currentStep = -1;
    bool ended_ = false;
};

}  // namespace game
