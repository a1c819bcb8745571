#pragma once

#include <string_view>

#include "tools/synth/Loudness.h"
#include "tools/synth/Sound.h"

namespace tools::synth {

struct RenderedClip {
    Sound sound;
    LoudnessResult loudness;
};

// Turns one definition into its loudness-matched sound. The kind comes from the
// file's extension: ".sfx" for an effect, ".music" for music.
class Synthesizer {
public:
    static bool IsDefinition(std::string_view extension);
    // Throws SynthError for a fault in the definition, or for one that renders
    // nothing but silence.
    static RenderedClip Render(std::string_view extension, std::string_view text);
};

}  // namespace tools::synth
