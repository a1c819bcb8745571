/*
 * Works out a pitch by counting semitones from the letter, accidental and octave, then measuring
 * the distance to A4; anything else gives nullopt.
 */
#include "tools/synth/NoteName.h"

#include <array>
#include <cmath>

#include "tools/synth/ValueText.h"

namespace tools::synth {

std::optional<double> NoteName::Frequency(std::string_view name) {
    // Semitones above C for the letters A..G.
    constexpr std::array<int, 7> kLetterSemitones = {9, 11, 0, 2, 4, 5, 7};
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        return std::nullopt;
    }
    int semitone = kLetterSemitones[static_cast<std::size_t>(name[0] - 'A')];
    name.remove_prefix(1);
    if (name.front() == '#' || name.front() == 'b') {
        semitone += name.front() == '#' ? 1 : -1;
        name.remove_prefix(1);
    }
    const std::optional<int> octave = ValueText::Integer(name);
    if (!octave || *octave < -1 || *octave > 9) {
        return std::nullopt;
    }
    // A4 gives (4 + 1) * 12 + 9 = 69, hence 440 Hz. Cb4 gives 59, the same as B3.
    const int midi = (*octave + 1) * 12 + semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

}  // namespace tools::synth
