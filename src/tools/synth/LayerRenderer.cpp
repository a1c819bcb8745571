/*
 * Renders a layer frame by frame and adds it to a channel that may already hold other sound.
 * Render makes a new Strike for each repeat, so no oscillator or filter state carries over, and
 * overlapping repeats sum. Within a strike each sample passes from the oscillators through low
 * pass, high pass and saturation, and is then scaled by envelope and gain.
 */
#include "tools/synth/LayerRenderer.h"

#include <cmath>
#include <numbers>

#include "tools/synth/EnvelopeShape.h"
#include "tools/synth/OnePoleFilter.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Sound.h"

namespace tools::synth {

namespace {

// Filter cut-offs are recomputed this often (in frames): often enough to glide
// smoothly, rare enough that the exponential costs nothing.
constexpr std::size_t kFilterUpdateFrames = 16;

std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

// Equal steps of x multiply the value by equal factors: from 200 to 800, x = 0.5 gives 400. Past x
// = 1 the end value holds. `from` must not be 0.
double Glide(const Sweep& sweep, double x) {
    if (sweep.from == sweep.to) {
        return sweep.from;
    }
    return sweep.from * std::pow(sweep.to / sweep.from, std::min(x, 1.0));
}

// Derives a new seed from a seed and a salt, so that repeats and twin oscillators get different
// ones. Unsigned overflow wraps, which makes the result repeatable.
std::uint32_t MixSeed(std::uint32_t seed, std::uint32_t salt) {
    std::uint32_t h = seed ^ (salt * 0x9E3779B9u);
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    return h;
}

// One strike of the layer, without its repeats.
class Strike {
public:
    // Keeps references, so the layer and note must outlive the strike. length_ is computed from
    // envelope_, which therefore has to be declared before it.
    Strike(const LayerDefinition& layer, const NoteOn& note, std::uint32_t seed)
        : layer_(layer),
          note_(note),
          envelope_(layer.envelope, layer.hold.value_or(note.gate)),
          length_(envelope_.Duration()),
          main_(layer.wave, layer.duty, seed),
          twin_(layer.wave, layer.duty, MixSeed(seed, 7)),
          modulator_(Waveform::Sine, 0.5, 0) {}

    void AddTo(std::vector<float>& out, std::size_t offset) {
        // A length of 0 gives no frames, so the loop's divisions by length_ never meet a 0.
        const std::size_t frames = Frames(length_);
        if (out.size() < offset + frames) {
            out.resize(offset + frames, 0.0f);
        }
        const double scale = layer_.pitchIsRatio ? note_.frequency : 1.0;
        const Sweep pitch{layer_.pitch.from * scale, layer_.pitch.to * scale};
        const double sweepTime = layer_.sweepTime > 0.0 ? layer_.sweepTime : length_;
        // Dividing by 2400 rather than 1200 gives each oscillator half the distance: at 12 cents
        // one plays 6 below the pitch and the other 6 above.
        const double detune = std::exp2(layer_.detuneCents / 2400.0);
        // Dividing by tanh(drive) brings a full-scale sample of 1 back to 1 after saturation.
        const double drive = layer_.drive > 0.0 ? std::tanh(layer_.drive) : 1.0;
        const double gain = layer_.gain * note_.velocity;
        for (std::size_t i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            // Frame 0 passes this test, so the cut-offs are set before the first sample is
            // filtered.
            if (i % kFilterUpdateFrames == 0) {
                UpdateFilters(t / length_);
            }
            double frequency = Glide(pitch, t / sweepTime);
            if (layer_.vibratoDepth > 0.0) {
                // The depth is in semitones either way: 12 swings the frequency between half and
                // double.
                frequency *= std::exp2(layer_.vibratoDepth / 12.0 *
                                       std::sin(2.0 * std::numbers::pi * layer_.vibratoRate * t));
            }
            const double level = envelope_.Level(t);
            double shift = 0.0;
            if (layer_.fmIndex > 0.0) {
                // Dividing by 2 pi turns radians into cycles. The level is a factor here too, so
                // the modulation fades along with the note.
                shift = layer_.fmIndex * level * modulator_.Next(frequency * layer_.fmRatio) /
                        (2.0 * std::numbers::pi);
            }
            float x = layer_.detuneCents > 0.0 ? 0.5f * (main_.Next(frequency / detune, shift) +
                                                         twin_.Next(frequency * detune, shift))
                                               : main_.Next(frequency, shift);
            if (layer_.lowpass) {
                x = lowpassB_.LowPass(lowpassA_.LowPass(x));
            }
            if (layer_.highpass) {
                x = highpass_.HighPass(x);
            }
            // Saturates before the envelope is applied, so a fading note gets quieter without
            // losing its distortion.
            if (layer_.drive > 0.0) {
                x = static_cast<float>(std::tanh(layer_.drive * x) / drive);
            }
            out[offset + i] += static_cast<float>(x * level * gain);
        }
    }

private:
    void UpdateFilters(double progress) {
        if (layer_.lowpass) {
            const double cutoff = Glide(*layer_.lowpass, progress);
            lowpassA_.SetCutoff(cutoff);
            lowpassB_.SetCutoff(cutoff);
        }
        if (layer_.highpass) {
            highpass_.SetCutoff(Glide(*layer_.highpass, progress));
        }
    }

    const LayerDefinition& layer_;
    const NoteOn& note_;
    EnvelopeShape envelope_;
    double length_;
    Oscillator main_;
    Oscillator twin_;
    Oscillator modulator_;
    // The low pass runs twice (12 dB per octave) so that a dull sound is really dull.
    OnePoleFilter lowpassA_;
    OnePoleFilter lowpassB_;
    OnePoleFilter highpass_;
};

}  // namespace

double LayerRenderer::Duration(const LayerDefinition& layer, const NoteOn& note) {
    const EnvelopeShape envelope(layer.envelope, layer.hold.value_or(note.gate));
    // Counts the gaps between repeats, not the repeats: start 0.1, 3 strikes 0.5 apart and an
    // envelope of 0.2 give 0.1 + 1.0 + 0.2 = 1.3 seconds.
    return layer.start + (layer.repeat - 1) * layer.repeatEvery + envelope.Duration();
}

void LayerRenderer::Render(const LayerDefinition& layer, const NoteOn& note,
                           std::vector<float>& out, std::size_t offset) {
    for (int r = 0; r < layer.repeat; ++r) {
        Strike strike(layer, note, MixSeed(note.seed, static_cast<std::uint32_t>(r)));
        strike.AddTo(out, offset + Frames(layer.start + r * layer.repeatEvery));
    }
}

}  // namespace tools::synth
