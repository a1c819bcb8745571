/*
 * Turns one [layer] section into a LayerDefinition, with each helper filling its part of the layer
 * from the same SectionReader. Numbers are asked for together with their range, and absent keys
 * leave a default. The context matters only for pitch, which an effect's layer must state itself.
 */
#include "tools/synth/LayerReader.h"

#include <cmath>

#include "tools/synth/SynthError.h"

namespace tools::synth {

namespace {

constexpr Limits kSeconds{0.0, 30.0};
// The lower limit is above 0 because LayerRenderer's Glide divides a sweep's end by its start.
constexpr Limits kHertz{1.0, 44100.0};
constexpr Limits kCutoff{10.0, 22050.0};

Waveform ReadWave(SectionReader& reader) {
    const std::string wave =
        reader.Choice("wave", "sine", {"sine", "square", "saw", "triangle", "noise"});
    if (wave == "square") {
        return Waveform::Square;
    }
    if (wave == "saw") {
        return Waveform::Saw;
    }
    if (wave == "triangle") {
        return Waveform::Triangle;
    }
    return wave == "noise" ? Waveform::Noise : Waveform::Sine;
}

void ReadPitch(SectionReader& reader, LayerReader::Context context, LayerDefinition& layer) {
    const std::optional<Sweep> freq = reader.OptionalSweep("freq", kHertz, true);
    if (context == LayerReader::Context::Effect) {
        if (!freq) {
            throw SynthError(reader.section().line, "an effect's [layer] needs 'freq'");
        }
        layer.pitch = *freq;
        layer.pitchIsRatio = false;
        return;
    }
    const std::optional<Sweep> ratio = reader.OptionalSweep("ratio", {0.01, 64.0}, false);
    if (freq && ratio) {
        throw SynthError(reader.Find("ratio")->line,
                         "a [layer] has either 'freq' (its own pitch) or 'ratio' (of the "
                         "note's), not both");
    }
    // With neither key the ratio is 1, the note's own pitch. With `ratio = 2` a 440 Hz note sounds
    // at 880 Hz, while a `freq` ignores the note.
    layer.pitch = freq.value_or(ratio.value_or(Sweep{1.0, 1.0}));
    layer.pitchIsRatio = !freq;
}

void ReadEnvelope(SectionReader& reader, Envelope& envelope) {
    // Each field is passed as its own default, so an absent key keeps the value that Envelope
    // starts with.
    envelope.attack = reader.Number("attack", envelope.attack, kSeconds);
    envelope.decay = reader.Number("decay", envelope.decay, kSeconds);
    envelope.sustain = reader.Number("sustain", envelope.sustain, {0.0, 1.0});
    envelope.release = reader.Number("release", envelope.release, kSeconds);
}

void ReadModulation(SectionReader& reader, LayerDefinition& layer) {
    // Without this entry the depth stays 0, which the renderer takes as no vibrato; an `fm` index
    // of 0 works the same way.
    if (const auto vibrato =
            reader.Fields("vibrato", {{"rate", 0.0, 30.0}, {"depth", 0.0, 12.0}})) {
        layer.vibratoRate = (*vibrato)[0];
        layer.vibratoDepth = (*vibrato)[1];
    }
    if (const auto fm = reader.Fields("fm", {{"ratio", 0.01, 32.0}, {"index", 0.0, 50.0}})) {
        layer.fmRatio = (*fm)[0];
        layer.fmIndex = (*fm)[1];
    }
    layer.detuneCents = reader.Number("detune", 0.0, {0.0, 100.0});
    layer.drive = reader.Number("drive", 0.0, {0.0, 20.0});
}

void ReadRepeat(SectionReader& reader, LayerDefinition& layer) {
    const auto repeat = reader.Fields("repeat", {{"count", 1.0, 64.0}, {"every", 0.0, 10.0}});
    if (!repeat) {
        return;
    }
    // Fields are doubles, so a count of 2.5 lies within the range and has to be refused here;
    // after this the cast to int loses nothing.
    if ((*repeat)[0] != std::floor((*repeat)[0])) {
        throw SynthError(reader.Find("repeat")->line, "'repeat': its count is a whole number");
    }
    layer.repeat = static_cast<int>((*repeat)[0]);
    layer.repeatEvery = (*repeat)[1];
}

}  // namespace

LayerDefinition LayerReader::Read(SectionReader& reader, Context context) {
    LayerDefinition layer;
    layer.wave = ReadWave(reader);
    layer.duty = reader.Number("duty", layer.duty, {0.01, 0.99});
    ReadPitch(reader, context, layer);
    layer.sweepTime = reader.Number("sweep", 0.0, kSeconds);
    layer.start = reader.Number("start", 0.0, kSeconds);
    // Stays empty when absent, because a hold of 0 means something else: release at once, instead
    // of after the note's gate.
    layer.hold = reader.OptionalNumber("hold", {0.0, 60.0});
    ReadEnvelope(reader, layer.envelope);
    layer.lowpass = reader.OptionalSweep("lowpass", kCutoff, false);
    layer.highpass = reader.OptionalSweep("highpass", kCutoff, false);
    ReadModulation(reader, layer);
    layer.gain = reader.Number("gain", 1.0, {0.0, 4.0});
    ReadRepeat(reader, layer);
    return layer;
}

}  // namespace tools::synth
