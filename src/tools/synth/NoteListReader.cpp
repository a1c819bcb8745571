/*
 * Walks the words of a notes line while a step counter tracks the position in the pattern. Each
 * word is split into pitch, length and velocity; notes and hits are stored at the current step,
 * rests store nothing, and all of them move the counter on. Bar lines take no time and only test
 * the counter. The final count is returned, so the next line of the same pattern can go on from
 * there.
 */
#include "tools/synth/NoteListReader.h"

#include "tools/synth/NoteName.h"
#include "tools/synth/SynthError.h"
#include "tools/synth/ValueText.h"

namespace tools::synth {

namespace {

constexpr int kMaxLength = 1024;

struct Token {
    // A view into the word it was split from, so the entry's text must outlive the token.
    std::string_view pitch;
    int length = 1;
    double velocity = 1.0;
};

Token Split(std::string_view word, int line) {
    Token token;
    const std::size_t at = word.find('@');
    if (at != std::string_view::npos) {
        const std::optional<double> velocity = ValueText::Number(word.substr(at + 1));
        if (!velocity || *velocity <= 0.0 || *velocity > 2.0) {
            throw SynthError(line, "'" + std::string(word) +
                                       "': the velocity after '@' is a "
                                       "number above 0 and at most 2");
        }
        token.velocity = *velocity;
        word = word.substr(0, at);
    }
    const std::size_t colon = word.find(':');
    if (colon != std::string_view::npos) {
        const std::optional<int> length = ValueText::Integer(word.substr(colon + 1));
        if (!length || *length < 1 || *length > kMaxLength) {
            throw SynthError(line, "'" + std::string(word) +
                                       "': the length after ':' is a "
                                       "whole number of steps from 1 to " +
                                       std::to_string(kMaxLength));
        }
        token.length = *length;
        word = word.substr(0, colon);
    }
    token.pitch = word;
    return token;
}

// Takes one name off the front each time round. A stray plus, as in "C4+", leaves an empty name,
// which NoteName refuses.
std::vector<double> Chord(std::string_view pitch, int line) {
    std::vector<double> frequencies;
    while (true) {
        const std::size_t plus = pitch.find('+');
        const std::string_view name = pitch.substr(0, plus);
        const std::optional<double> frequency = NoteName::Frequency(name);
        if (!frequency) {
            throw SynthError(line, "'" + std::string(name) +
                                       "' is not a note: write C4, F#3 or Bb5, 'x' for a hit "
                                       "or '.' for a rest");
        }
        frequencies.push_back(*frequency);
        if (plus == std::string_view::npos) {
            return frequencies;
        }
        pitch = pitch.substr(plus + 1);
    }
}

}  // namespace

int NoteListReader::Read(const Entry& entry, int stepsPerBar, int step,
                         std::vector<NoteEvent>& notes) {
    for (const std::string_view word : ValueText::Words(entry.value)) {
        if (word == "|") {
            // The count runs from the pattern's start, across lines. With 16 steps to a bar, a bar
            // line at step 30 is refused as coming after 14 steps.
            if (step % stepsPerBar != 0) {
                throw SynthError(entry.line,
                                 "a bar line after " + std::to_string(step % stepsPerBar) +
                                     " steps of a bar; a bar has " + std::to_string(stepsPerBar));
            }
            continue;
        }
        const Token token = Split(word, entry.line);
        if (token.pitch != ".") {
            NoteEvent note;
            note.step = step;
            note.length = token.length;
            note.velocity = token.velocity;
            // For "x" the frequencies stay empty, which is how the renderer recognises a hit.
            if (token.pitch != "x") {
                note.frequencies = Chord(token.pitch, entry.line);
            }
            notes.push_back(std::move(note));
        }
        step += token.length;
    }
    return step;
}

}  // namespace tools::synth
