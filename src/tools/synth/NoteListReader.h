#pragma once

#include <vector>

#include "tools/synth/DefinitionText.h"
#include "tools/synth/MusicDefinition.h"

namespace tools::synth {

// Reads a `notes = ...` line of a pattern. Tokens, separated by blanks:
//   C4  F#3  Bb5      a note one step long
//   C4:4              four steps long
//   C4+E4+G4:8        a chord
//   x  x:2            a hit at the instrument's own pitch (drums)
//   ...@0.6           a suffix that plays it softer (velocity 0..2, default 1)
//   .  .:4            a rest of one or four steps
//   |                 a bar line: checked to fall on a bar's end
class NoteListReader {
public:
    // Appends the line's notes to `notes`, the first at `step`; returns the step
    // after the last token.
    static int Read(const Entry& entry, int stepsPerBar, int step, std::vector<NoteEvent>& notes);
};

}  // namespace tools::synth
