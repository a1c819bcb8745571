/*
 * Measures a sound by its loudest tenth of a second after ear weighting, and scales it towards a
 * target level. Normalise applies one gain to all channels, which keeps their balance, and lets
 * the peak ceiling outrank the target.
 */
#include "tools/synth/Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tools/synth/OnePoleFilter.h"

namespace tools::synth {

namespace {

constexpr std::size_t kWindowFrames = kSampleRate / 10;

// The ear curve: a high pass at 100 Hz plus about 4 dB more above 1.5 kHz.
class EarWeighting {
public:
    EarWeighting() {
        bass_.SetCutoff(100.0);
        presence_.SetCutoff(1500.0);
    }
    double Next(float x) {
        const float heard = bass_.HighPass(x);
        // High above both cut-offs the sum nears 1 + 0.6 = 1.6 times the input, about 4 dB.
        return heard + 0.6f * presence_.HighPass(heard);
    }

private:
    OnePoleFilter bass_;
    OnePoleFilter presence_;
};

double ToDb(double amplitude) {
    return amplitude > 0.0 ? 20.0 * std::log10(amplitude)
                           : -std::numeric_limits<double>::infinity();
}

}  // namespace

double Loudness::LevelDb(const Sound& sound) {
    const std::size_t frames = sound.frames();
    if (frames == 0) {
        return ToDb(0.0);
    }
    // Running sums of squares over all channels give every window's energy at once.
    std::vector<double> energy(frames + 1, 0.0);
    // Filters carry state from sample to sample, so each channel needs its own pair.
    std::vector<EarWeighting> ears(sound.channels.size());
    for (std::size_t i = 0; i < frames; ++i) {
        double square = 0.0;
        for (std::size_t c = 0; c < sound.channels.size(); ++c) {
            const double heard = ears[c].Next(sound.channels[c][i]);
            square += heard * heard;
        }
        // Averages over the channels, so the same signal in two channels measures the same as in
        // one.
        energy[i + 1] = energy[i] + square / static_cast<double>(sound.channels.size());
    }
    // A sound shorter than the window is measured over its own length, not diluted with silence.
    const std::size_t window = std::min(kWindowFrames, frames);
    double loudest = 0.0;
    for (std::size_t end = window; end <= frames; ++end) {
        loudest = std::max(loudest, energy[end] - energy[end - window]);
    }
    return ToDb(std::sqrt(loudest / static_cast<double>(window)));
}

double Loudness::PeakDb(const Sound& sound) {
    float peak = 0.0f;
    for (const std::vector<float>& channel : sound.channels) {
        for (const float x : channel) {
            peak = std::max(peak, std::abs(x));
        }
    }
    return ToDb(peak);
}

LoudnessResult Loudness::Normalise(Sound& sound, double targetDb) {
    const double level = LevelDb(sound);
    const double peak = PeakDb(sound);
    // Silence measures minus infinity, and no gain could raise it, so the samples stay as they
    // are.
    if (!std::isfinite(level)) {
        return {targetDb, level, false};
    }
    double gainDb = targetDb - level;
    const bool limited = peak + gainDb > kCeilingDb;
    if (limited) {
        // With level -30, peak -6, target -16 and a ceiling of, say, -1, the wanted gain of 14 dB
        // shrinks to 5 and the level ends at -25.
        gainDb = kCeilingDb - peak;
    }
    const float gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
    for (std::vector<float>& channel : sound.channels) {
        for (float& x : channel) {
            x *= gain;
        }
    }
    return {targetDb, level + gainDb, limited};
}

}  // namespace tools::synth
