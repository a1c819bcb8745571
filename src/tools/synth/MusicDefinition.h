#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/synth/Echo.h"
#include "tools/synth/LayerDefinition.h"

namespace tools::synth {

// One note (or chord, or drum hit) of a pattern; times are in steps of the grid.
struct NoteEvent {
    int step = 0;  // from the start of its pattern
    int length = 1;
    std::vector<double> frequencies;  // Hz; empty for a hit at the instrument's pitch
    double velocity = 1.0;
};

struct Instrument {
    std::string name;
    std::vector<LayerDefinition> layers;
    double pitch = 261.63;  // Hz of a hit ('x'), middle C unless set
    double volume = 1.0;
    double pan = 0.0;     // -1 left .. 1 right; a mono track ignores it
    double legato = 0.9;  // share of a note's length that it is held
    std::optional<EchoSpec> echo;
};

struct Pattern {
    std::string name;
    int instrument = 0;  // index into MusicDefinition::instruments
    int steps = 0;       // a whole number of bars
    std::vector<NoteEvent> notes;
};

// A piece of music (.music): patterns of notes for instruments, laid end to end
// on parallel lines. A loop's end joins its start with nothing lost.
struct MusicDefinition {
    // A line entry that is one bar of silence, not a pattern.
    static constexpr int kRestBar = -1;

    double tempo = 120.0;  // beats per minute
    int beatsPerBar = 4;
    int stepsPerBeat = 4;  // the grid: 4 steps per beat are sixteenth notes in 4/4
    int channels = 1;
    bool loop = true;
    double levelDb = -20.0;
    std::vector<Instrument> instruments;
    std::vector<Pattern> patterns;
    std::vector<std::vector<int>> lines;  // pattern indexes or kRestBar
    int steps = 0;                        // the length of the whole piece

    int stepsPerBar() const { return beatsPerBar * stepsPerBeat; }
    double secondsPerStep() const { return 60.0 / tempo / stepsPerBeat; }
};

}  // namespace tools::synth
