#pragma once

namespace engine {

class Platform;
class Subsystems;

// The platform's part of every frame: it reports the input and the real time step
// (steps 1 and 2) and draws (step 11). It stays the caller's and must outlive the Runtime;
// its mixer is found again as Runtime::subsystem<Mixer>().
void AddPlatform(Subsystems& subsystems, Platform& platform);

}  // namespace engine
