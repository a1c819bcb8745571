// A sound definition as the synthesiser reads it: the line structure, then the effect
// and the music readers (rendering is left out: it is bounded by the definition's
// own lengths, not by its text).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/synth/DefinitionText.h"
#include "tools/synth/EffectReader.h"
#include "tools/synth/MusicReader.h"
#include "tools/synth/SynthError.h"

namespace synth = tools::synth;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<synth::Section> sections;
    try {
        sections = synth::DefinitionText::Parse(
            std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const synth::SynthError&) {
        return 0;
    }
    try {
        synth::EffectReader::Read(sections);
    } catch (const synth::SynthError&) {
    }
    try {
        synth::MusicReader::Read(sections);
    } catch (const synth::SynthError&) {
    }
    return 0;
}
