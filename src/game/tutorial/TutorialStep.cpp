/*
 * Carries a step from registration to its end and offers display helpers to derived steps. Init
 * hides the step and registers EndStep for its event, if it has one. EndStep drops that
 * registration, marks the step finished and calls the owner's ToNextStep unless the sequence is
 * already past this index.
 */
#include "game/tutorial/TutorialStep.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/Handler.h"
#include "game/tutorial/TutorialGame.h"
#include "game/tutorial/TutorialHint.h"
#include "game/ui/animation/Pulse.h"

namespace game {

void TutorialStep::Init(TutorialGame& tutorial) {
    _tutorial = tutorial;
    _finished = false;
    gameObject().SetActive(false);
    // listening_ keeps a second Init from registering the same handler twice.
    if (endingEvent_ && !listening_) {
        TheEventManager::RegisterEvent(*endingEvent_, MakeHandler(this, &TutorialStep::EndStep));
        listening_ = true;
    }
}

void TutorialStep::EndStep() {
    StopListening();
    _finished = true;
    TutorialGame* owner = tutorial();
    if (owner != nullptr && !owner->HasPassed(Index())) {
        owner->ToNextStep();
    }
}

void TutorialStep::OnDestroy() {
    // A step that has already ended must not ask the owner to move on a second time.
    if (!_finished) {
        EndStep();
    }
}

Pulse& TutorialStep::StartPulse(engine::GameObject& target) {
    // Three swells a second to 115 %: enough to catch the eye, never enough to hide
    // what lies beside the control.
    constexpr float kFrequency = 3.0f;
    constexpr float kMagnitude = 1.15f;
    Pulse* pulse = target.GetComponent<Pulse>();
    if (pulse == nullptr) {
        pulse = &target.AddComponent<Pulse>();
    }
    // The values are written on every start, so a Pulse that was already on the control swells
    // like a new one.
    pulse->_frequency = kFrequency;
    pulse->_magnitude = kMagnitude;
    pulse->SetEnabled(true);
    return *pulse;
}

void TutorialStep::StopPulse(Pulse* pulse) {
    if (pulse != nullptr) {
        pulse->SetEnabled(false);
    }
}

void TutorialStep::ShowPointerAbove(engine::GameObject& pointer, engine::Vector3 target) {
    engine::Vector3 at = target + kPointerAbove;
    // In front of everything on the map, which keeps z equal to y.
    at.z = kPointerDepth;
    // The pointer is placed before it is switched on, so it does not appear at its old spot. A
    // target at (2, 3, 3) puts it at (2, 4, -20).
    pointer.transform().SetPosition(at);
    pointer.SetActive(true);
}

void TutorialStep::Show(const engine::Ref<TutorialHint>& hint, bool shown) {
    if (hint) {
        hint->Show(shown);
    }
}

void TutorialStep::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void TutorialStep::StopListening() {
    if (endingEvent_ && listening_) {
        TheEventManager::RemoveEvent(*endingEvent_, MakeHandler(this, &TutorialStep::EndStep));
        listening_ = false;
    }
}

}  // namespace game
