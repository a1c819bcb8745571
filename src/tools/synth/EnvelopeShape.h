#pragma once

#include "tools/synth/LayerDefinition.h"

namespace tools::synth {

// An envelope applied to one note held for `gate` seconds.
class EnvelopeShape {
public:
    EnvelopeShape(const Envelope& envelope, double gate);

    // The level (0..1) at t seconds after the note starts.
    double Level(double t) const;
    // Seconds until the level is back at 0 for good.
    double Duration() const;

private:
    double Held(double t) const;

    Envelope envelope_;
    double gate_;
    double levelAtGate_;
};

}  // namespace tools::synth
