/*
 * Decides at start whether the tutorial runs, then drives its steps in index order. StartTutorial
 * checks and prepares the steps, and ToNextStep closes the current one and opens the next
 * unfinished one; each step calls back into ToNextStep when it ends. The position is kept in
 * _currentStep, and EndTutorial stores the completion flag once the last step is done.
 */
#include "game/tutorial/TutorialGame.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "game/config/TheDataManager.h"
#include "game/tutorial/TutorialStep.h"

namespace game {

bool TutorialGame::IsComplete() {
    return engine::PlayerPrefs::GetInt(COMPLETE_KEY, 0) == 1;
}

void TutorialGame::SetComplete(bool complete) {
    engine::PlayerPrefs::SetInt(COMPLETE_KEY, complete ? 1 : 0);
}

void TutorialGame::Start() {
    // Broken scene data is the level designer's to see in the log; the battle goes on
    // without the tutorial.
    try {
        TryStartTutorial();
    } catch (const std::runtime_error& error) {
        engine::Debug::LogError(error.what());
    }
}

void TutorialGame::TryStartTutorial() {
    const std::vector<TutorialStep*> steps =
        gameObject().GetComponentsInChildren<TutorialStep>(true);
    if (!IsComplete()) {
        if (TheDataManager::THE_PLAYER_DATA().iCurrentLevel <= kLastLevelWithTutorial) {
            StartTutorial(steps);
            return;
        }
        // A player past the tutorial levels is marked complete here, so later starts skip the
        // level check and go straight to switching the steps off.
        SetComplete(true);
    }
    for (TutorialStep* step : steps) {
        // These steps were never started, so an OnEndStep override has to cope with having nothing
        // to undo.
        step->OnEndStep();
        step->gameObject().SetActive(false);
    }
}

void TutorialGame::StartTutorial(const std::vector<TutorialStep*>& steps) {
    std::map<std::int32_t, engine::Ref<TutorialStep>> byIndex;
    for (TutorialStep* step : steps) {
        // emplace keeps the first entry and reports false for a second step with the same index.
        // The map is local until all steps are in, so a duplicate leaves _steps as it was.
        if (!byIndex.emplace(step->Index(), step).second) {
            throw std::runtime_error("Tutorial dublicate step " + std::to_string(step->Index()));
        }
    }
    _steps = std::move(byIndex);
    // Indices must run from 0 without a gap: steps 0, 1 and 3 give a size of 3, and the search for
    // step 2 fails.
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(_steps.size()); ++index) {
        TutorialStep* step = Step(index);
        if (step == nullptr) {
            throw std::runtime_error("Tutorial has no step " + std::to_string(index));
        }
        step->Init(*this);
    }
    _currentStep = -1;
    ToNextStep();
}

bool TutorialGame::HasPassed(std::int32_t index) const {
    return ended_ || index < _currentStep;
}

TutorialStep* TutorialGame::Step(std::int32_t index) const {
    const auto found = _steps.find(index);
    return found == _steps.end() ? nullptr : found->second.get();
}

void TutorialGame::ToNextStep() {
    // A step torn down with the battle scene must not run the rest of the tutorial
    // (nor mark it complete): the player has not seen it.
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    const auto last = static_cast<std::int32_t>(_steps.size()) - 1;
    while (true) {
        if (_currentStep != -1) {
            if (TutorialStep* current = Step(_currentStep)) {
                current->OnEndStep();
                current->gameObject().SetActive(false);
            }
        }
        // With no steps at all, last is -1 and equals the starting position, so the tutorial ends
        // at once.
        if (_currentStep >= last) {
            EndTutorial();
            return;
        }
        ++_currentStep;
        TutorialStep* next = Step(_currentStep);
        // A step that is already finished is never started, but the next turn of the loop still
        // calls its OnEndStep and hides it.
        if (next == nullptr || next->Finished()) {
            continue;
        }
        next->gameObject().SetActive(true);
        next->OnStartStep();
        return;
    }
}

void TutorialGame::EndTutorial() {
    SetComplete(true);
    // From here HasPassed is true for every index, so a step that ends late no longer reaches
    // ToNextStep.
    ended_ = true;
    engine::Debug::Log("Finish tutorial");
}

}  // namespace game
