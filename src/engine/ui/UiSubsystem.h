#pragma once

namespace engine {

class Subsystems;

// The UI's event system, owned by the Runtime (EventSystem::current()), and its turn at
// step 4 of every frame: the pointer's presses, clicks and drags.
void AddEventSystem(Subsystems& subsystems);

}  // namespace engine
