#pragma once

#include <optional>

#include "tools/synth/SectionReader.h"

namespace tools::synth {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// Seconds. The level rises over `attack`, falls over `decay` to `sustain` (a share
// of the peak) and holds there until the note is released; then it falls to
// silence over `release`.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;
};

// One voice of a sound: an oscillator shaped by an envelope and filters. An effect
// is a stack of layers; a music instrument plays its layers for every note.
struct LayerDefinition {
    Waveform wave = Waveform::Sine;
    double duty = 0.5;  // share of a square cycle spent high
    // Pitch in Hz, or as multiples of the note's frequency when pitchIsRatio; it
    // glides exponentially from `pitch.from` to `pitch.to` over `sweepTime`
    // seconds (0: over the whole layer), then holds. For noise it is the rate at
    // which new random values are drawn.
    Sweep pitch{1.0, 1.0};
    bool pitchIsRatio = true;
    double sweepTime = 0.0;
    double start = 0.0;          // seconds after the note starts
    std::optional<double> hold;  // seconds held before release; else the note's own
    Envelope envelope;
    // Cut-off frequencies in Hz, gliding over the whole layer.
    std::optional<Sweep> lowpass;
    std::optional<Sweep> highpass;
    double vibratoRate = 0.0;   // Hz
    double vibratoDepth = 0.0;  // semitones
    double detuneCents = 0.0;   // a second oscillator this far apart, for width
    double fmRatio = 0.0;       // a sine modulator at this multiple of the pitch...
    double fmIndex = 0.0;       // ...with this depth in radians, following the envelope
    double drive = 0.0;         // soft saturation; 0 is clean
    double gain = 1.0;
    int repeat = 1;            // played this many times...
    double repeatEvery = 0.0;  // ...this many seconds apart
};

}  // namespace tools::synth
