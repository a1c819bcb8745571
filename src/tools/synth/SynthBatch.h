#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tools::synth {

// Ogg Vorbis is what the game ships; WAV keeps every sample, to inspect a clip.
enum class ClipFormat { kOggVorbis, kWav };

struct BatchResult {
    std::vector<std::string> errors;  // "file:line: message", in file order
    std::vector<std::string> notes;   // advice that does not fail the run
    int clips = 0;                    // clip files written
    std::uintmax_t bytes = 0;         // their total size
};

// Renders every definition in a folder (*.sfx, *.music; other files are left
// alone) into `out`/<name>.ogg (or .wav), several at a time. A faulty definition is
// reported and the others are still written.
class SynthBatch {
public:
    static BatchResult Run(const std::filesystem::path& definitions,
                           const std::filesystem::path& out, unsigned threads,
                           ClipFormat format = ClipFormat::kOggVorbis);
};

}  // namespace tools::synth
