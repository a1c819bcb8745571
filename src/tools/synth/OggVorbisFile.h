#pragma once

#include <string>

#include "tools/synth/Sound.h"

namespace tools::synth {

// An Ogg Vorbis file at kSampleRate, about a seventh of the WAV's size. The same
// sound always gives the same bytes (fixed stream serial, no time stamps), so builds
// are reproducible.
class OggVorbisFile {
public:
    // VBR quality on libvorbis's scale of -0.1 to 1. At 0.6 every shipped clip keeps
    // its loudness within 0.2 dB of the WAV; at 0.4 the noisy bursts lost up to 1 dB.
    static constexpr float kQuality = 0.6f;

    static std::string Encode(const Sound& sound);
};

}  // namespace tools::synth
