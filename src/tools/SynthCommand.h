#pragma once

#include "tools/Command.h"

namespace tools {

// `synth DEFINITIONS OUT`: renders the sound definitions (*.sfx, *.music) of a
// folder into WAV files; the build runs it over assets/audio.
Command SynthCommand();

}  // namespace tools
