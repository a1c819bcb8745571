#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/foundation/TheEventManager.h"

namespace engine {
class GameObject;
}

namespace game {

class Pulse;
class TutorialGame;
class TutorialHint;

// One step of the battle tutorial: it shows its hint while it runs and ends when the
// game posts the event that proves the player did what it asked. Every step listens
// for its event from the moment the tutorial starts, so an event that comes early
// finishes its step before the sequence reaches it.
class TutorialStep : public engine::Component {
public:
    std::int32_t _index = 0;

    std::int32_t Index() const { return _index; }
    virtual bool Finished() const { return _finished; }

    virtual void Init(TutorialGame& tutorial);
    virtual void OnStartStep() {}
    virtual void OnEndStep() {}
    // Marks the step finished and moves the tutorial on.
    virtual void EndStep();

    // Pointers stand this far above what they point at.
    static constexpr engine::Vector3 kPointerAbove{0.0f, 1.0f, 0.0f};
    static constexpr float kPointerDepth = -20.0f;
    static void ShowPointerAbove(engine::GameObject& pointer, engine::Vector3 target);

protected:
    // The step that ends on an event names it; one that ends otherwise has none.
    explicit TutorialStep(std::optional<EventID> endingEvent) : endingEvent_(endingEvent) {}

    TutorialGame* tutorial() const { return _tutorial.get(); }

    // The highlight of a control: a Pulse on it (added the first time), running.
    static Pulse& StartPulse(engine::GameObject& target);
    static void StopPulse(Pulse* pulse);
    // Scene objects a step shows may be missing from the scene; they are then skipped.
    static void Show(const engine::Ref<TutorialHint>& hint, bool shown);
    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);

    // Leaving the battle mid-step still removes the step's registration.
    void OnDestroy() override;

private:
    void StopListening();

    std::optional<EventID> endingEvent_;
    bool _finished = false;
    bool listening_ = false;
    engine::Ref<TutorialGame> _tutorial;
};

}  // namespace game
