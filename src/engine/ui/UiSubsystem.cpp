/*
 * Creates the event system and a pointer step that feeds it the runtime's input; the step holds a
 * reference, so the event system must outlive it.
 */
#include "engine/ui/UiSubsystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Subsystems.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void AddEventSystem(Subsystems& subsystems) {
    EventSystem& events = subsystems.Make<EventSystem>();
    subsystems.AddStep(FramePhase::Pointer,
                       [&events](Runtime& runtime) { events.ProcessPointer(runtime.input()); });
}

}  // namespace engine
