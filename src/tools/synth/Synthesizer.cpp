/*
 * Takes a definition's text through parsing, reading, rendering, loudness matching and trimming,
 * with the extension choosing the reader and renderer. Loudness comes before trimming because the
 * trim threshold is measured from full scale: cut first, a quiet clip that is raised afterwards
 * would lose a tail that could be heard.
 */
#include "tools/synth/Synthesizer.h"

#include <cmath>

#include "tools/synth/DefinitionText.h"
#include "tools/synth/EffectReader.h"
#include "tools/synth/EffectRenderer.h"
#include "tools/synth/MusicReader.h"
#include "tools/synth/MusicRenderer.h"
#include "tools/synth/SynthError.h"
#include "tools/synth/TailTrimmer.h"

namespace tools::synth {

namespace {

constexpr double kTrimBelowDb = -80.0;

}  // namespace

bool Synthesizer::IsDefinition(std::string_view extension) {
    return extension == ".sfx" || extension == ".music";
}

RenderedClip Synthesizer::Render(std::string_view extension, std::string_view text) {
    const std::vector<Section> sections = DefinitionText::Parse(text);
    RenderedClip clip;
    double levelDb = 0.0;
    bool loops = false;
    if (extension == ".sfx") {
        const EffectDefinition effect = EffectReader::Read(sections);
        clip.sound = EffectRenderer::Render(effect);
        levelDb = effect.levelDb;
    } else if (extension == ".music") {
        const MusicDefinition music = MusicReader::Read(sections);
        clip.sound = MusicRenderer::Render(music);
        levelDb = music.levelDb;
        loops = music.loop;
    } else {
        throw SynthError(0, "not a definition: the file name ends in .sfx or .music");
    }
    clip.loudness = Loudness::Normalise(clip.sound, levelDb);
    // Silence has a level of minus infinity in decibels, which no gain can bring to a target, so
    // it is refused here before trimming.
    if (!std::isfinite(clip.loudness.levelDb)) {
        throw SynthError(0, "it renders nothing but silence");
    }
    // A loop keeps its exact length; anything else ends once it has fallen 80 dB
    // below full scale, far below anything heard over a game.
    if (!loops) {
        // Trimming a loop would move the point where it joins its own start and break the beat.
        TailTrimmer::Trim(clip.sound, kTrimBelowDb);
    }
    return clip;
}

}  // namespace tools::synth
