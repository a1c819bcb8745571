#include "tools/synth/EffectRenderer.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/LayerRenderer.h"

namespace tools::synth {

namespace {

// A sound cut short by `length` fades over this long instead of ending in a click.
constexpr double kCutFadeSeconds = 0.005;

std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

void CutTo(std::vector<float>& channel, std::size_t frames) {
    const bool cutsSound = channel.size() > frames;
    channel.resize(frames, 0.0f);
    if (!cutsSound) {
        return;
    }
    const std::size_t fade = std::min(frames, Frames(kCutFadeSeconds));
    for (std::size_t i = 0; i < fade; ++i) {
        channel[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

}  // namespace

Sound EffectRenderer::Render(const EffectDefinition& effect) {
    std::vector<float> channel;
    for (std::size_t i = 0; i < effect.layers.size(); ++i) {
        const LayerDefinition& layer = effect.layers[i];
        // Without a hold of its own, a layer is let go once it has decayed.
        NoteOn note;
        note.gate = layer.envelope.attack + layer.envelope.decay;
        note.seed = static_cast<std::uint32_t>(i + 1);
        LayerRenderer::Render(layer, note, channel, 0);
    }
    if (effect.echo) {
        channel.resize(channel.size() + Frames(Echo::TailSeconds(*effect.echo)), 0.0f);
        Echo::Apply(*effect.echo, channel);
    }
    if (effect.length) {
        CutTo(channel, Frames(*effect.length));
    }
    Sound sound;
    sound.channels.push_back(std::move(channel));
    return sound;
}

}  // namespace tools::synth
