#include "tools/synth/EnvelopeShape.h"

#include <algorithm>

namespace tools::synth {

namespace {

// Falls fast at first and then gently, as struck and plucked sounds do.
double Falling(double x) {
    const double rest = 1.0 - std::clamp(x, 0.0, 1.0);
    return rest * rest * rest;
}

}  // namespace

EnvelopeShape::EnvelopeShape(const Envelope& envelope, double gate)
    : envelope_(envelope), gate_(gate), levelAtGate_(Held(gate)) {}

double EnvelopeShape::Held(double t) const {
    if (t < envelope_.attack) {
        return t / envelope_.attack;
    }
    const double sinceAttack = t - envelope_.attack;
    if (sinceAttack < envelope_.decay) {
        const double s = envelope_.sustain;
        return s + (1.0 - s) * Falling(sinceAttack / envelope_.decay);
    }
    return envelope_.sustain;
}

double EnvelopeShape::Level(double t) const {
    if (t < gate_) {
        return Held(t);
    }
    if (envelope_.release <= 0.0) {
        return 0.0;
    }
    return levelAtGate_ * Falling((t - gate_) / envelope_.release);
}

double EnvelopeShape::Duration() const {
    // A struck sound with no sustain is over once it has decayed, however long held.
    const double struck = envelope_.attack + envelope_.decay;
    if (envelope_.sustain <= 0.0 && struck < gate_) {
        return struck;
    }
    return gate_ + envelope_.release;
}

}  // namespace tools::synth
