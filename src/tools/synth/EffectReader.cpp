/*
 * Builds an EffectDefinition from parsed sections: the first holds the settings of the whole
 * sound, and each later one adds a layer in file order. Every section gets its own SectionReader,
 * whose check for unknown keys comes last, after all the known keys have been asked for.
 */
#include "tools/synth/EffectReader.h"

#include "tools/synth/EchoReader.h"
#include "tools/synth/LayerReader.h"
#include "tools/synth/SynthError.h"

namespace tools::synth {

EffectDefinition EffectReader::Read(const std::vector<Section>& sections) {
    if (sections.empty() || sections.front().kind != "effect") {
        // With no sections there is no line to point at, so the error carries 0.
        throw SynthError(sections.empty() ? 0 : sections.front().line,
                         "an effect starts with an [effect] section");
    }
    EffectDefinition effect;
    SectionReader head(sections.front());
    effect.levelDb = head.Number("level", effect.levelDb, {-40.0, 0.0});
    effect.length = head.OptionalNumber("length", {0.01, 30.0});
    effect.echo = EchoReader::Read(head);
    head.RejectUnknownKeys();

    for (std::size_t i = 1; i < sections.size(); ++i) {
        if (sections[i].kind != "layer" || !sections[i].name.empty()) {
            throw SynthError(sections[i].line,
                             "an effect has one [effect] section and then [layer] sections");
        }
        SectionReader reader(sections[i]);
        effect.layers.push_back(LayerReader::Read(reader, LayerReader::Context::Effect));
        reader.RejectUnknownKeys();
    }
    if (effect.layers.empty()) {
        throw SynthError(sections.front().line, "an effect needs at least one [layer]");
    }
    return effect;
}

}  // namespace tools::synth
