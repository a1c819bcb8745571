#pragma once

#include <string>

#include "tools/synth/Sound.h"

namespace tools::synth {

// The canonical 44-byte-header RIFF WAVE file: 16-bit PCM at kSampleRate, the
// channels interleaved.
class WavFile {
public:
    static std::string Encode(const Sound& sound);
};

}  // namespace tools::synth
