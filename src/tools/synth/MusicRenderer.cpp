/*
 * Renders a piece by building one mono track for each instrument and mixing those tracks into the
 * output channels. Each arrangement line is walked step by step, and the audio of its patterns is
 * added to the track of the instrument they use. Only when all lines are placed does a track get
 * its loop fold and echo, so that both work on everything the instrument plays. Volume and pan
 * come last, in the mix. Steps are turned into frames in one place, which keeps parallel lines
 * aligned.
 */
#include "tools/synth/MusicRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "tools/synth/LayerRenderer.h"

namespace tools::synth {

namespace {

class Sequencer {
public:
    explicit Sequencer(const MusicDefinition& music)
        : music_(music),
          framesPerStep_(music.secondsPerStep() * kSampleRate),
          songFrames_(FrameOfStep(music.steps)),
          patternAudio_(music.patterns.size()),
          instrumentAudio_(music.instruments.size()) {}

    Sound Render() {
        for (const std::vector<int>& line : music_.lines) {
            PlayLine(line);
        }
        Sound sound;
        sound.channels.assign(static_cast<std::size_t>(music_.channels),
                              std::vector<float>(songFrames_, 0.0f));
        for (std::size_t i = 0; i < music_.instruments.size(); ++i) {
            // No pattern of this instrument was played, so there is nothing to fold, echo or mix.
            if (instrumentAudio_[i].empty()) {
                continue;
            }
            Finish(music_.instruments[i], instrumentAudio_[i]);
            MixInto(sound, music_.instruments[i], instrumentAudio_[i]);
        }
        return sound;
    }

private:
    // Rounds the position counted from the start, never the length of one step, so errors do not
    // add up. At 44100 Hz, for example, tempo 128 with 4 steps per beat gives 5167.97 frames a
    // step; adding up rounded steps of 5168 would be 8 frames late after 256 steps.
    std::size_t FrameOfStep(int step) const {
        return static_cast<std::size_t>(std::llround(step * framesPerStep_));
    }

    void PlayLine(const std::vector<int>& line) {
        int step = 0;
        for (const int entry : line) {
            if (entry == MusicDefinition::kRestBar) {
                step += music_.stepsPerBar();
                continue;
            }
            const Pattern& pattern = music_.patterns[static_cast<std::size_t>(entry)];
            // The reference stays valid because patternAudio_ gets its full size in the
            // constructor and does not grow.
            const std::vector<float>& audio = PatternAudio(static_cast<std::size_t>(entry));
            std::vector<float>& out =
                instrumentAudio_[static_cast<std::size_t>(pattern.instrument)];
            const std::size_t offset = FrameOfStep(step);
            if (out.size() < offset + audio.size()) {
                out.resize(offset + audio.size(), 0.0f);
            }
            for (std::size_t i = 0; i < audio.size(); ++i) {
                // Added, not assigned: the tail of the pattern before may still ring here, and
                // another line may use the same instrument.
                out[offset + i] += audio[i];
            }
            // Moves on by the written length, not by the length of the audio, which may be longer
            // because of releases.
            step += pattern.steps;
        }
    }

    // A pattern sounds the same wherever it is played, so each is rendered once.
    const std::vector<float>& PatternAudio(std::size_t index) {
        std::optional<std::vector<float>>& cached = patternAudio_[index];
        if (!cached) {
            cached = RenderPattern(index);
        }
        return *cached;
    }

    std::vector<float> RenderPattern(std::size_t index) const {
        const Pattern& pattern = music_.patterns[index];
        const Instrument& instrument =
            music_.instruments[static_cast<std::size_t>(pattern.instrument)];
        std::vector<float> audio;
        for (std::size_t n = 0; n < pattern.notes.size(); ++n) {
            const NoteEvent& event = pattern.notes[n];
            // A hit has no frequencies of its own and is played as a single note at the
            // instrument's pitch.
            const std::vector<double> hit{instrument.pitch};
            const std::vector<double>& frequencies =
                event.frequencies.empty() ? hit : event.frequencies;
            for (std::size_t f = 0; f < frequencies.size(); ++f) {
                for (std::size_t l = 0; l < instrument.layers.size(); ++l) {
                    NoteOn note;
                    note.frequency = frequencies[f];
                    // Seconds the note is held: 4 steps of 0.125 s at legato 0.9 give 0.45 s.
                    note.gate = event.length * music_.secondsPerStep() * instrument.legato;
                    note.velocity = event.velocity;
                    // Built from the pattern, note, chord tone and layer positions only, so a
                    // piece renders the same each time while its notes get different seeds.
                    // Pattern 1, note 2, first tone and first layer give ((4099 + 2) * 31 + 0) *
                    // 17 + 0 + 1 = 2161228.
                    note.seed =
                        static_cast<std::uint32_t>(((index * 4099 + n) * 31 + f) * 17 + l + 1);
                    LayerRenderer::Render(instrument.layers[l], note, audio,
                                          FrameOfStep(event.step));
                }
            }
        }
        return audio;
    }

    void Finish(const Instrument& instrument, std::vector<float>& audio) const {
        if (music_.loop) {
            // The modulo lets a tail longer than the piece wrap more than once: with 1000 song
            // frames, frame 2300 lands on 300. Reads stay at or above songFrames_ and writes below
            // it, so nothing is folded twice. The song length must not be zero when there is
            // audio.
            for (std::size_t i = songFrames_; i < audio.size(); ++i) {
                audio[i % songFrames_] += audio[i];
            }
            // Cuts off the folded tail, or pads a track that ends early. It comes before the echo,
            // which has to see the exact loop.
            audio.resize(songFrames_, 0.0f);
            if (instrument.echo) {
                Echo::ApplyLooped(*instrument.echo, audio);
            }
            return;
        }
        if (instrument.echo) {
            // Adds room for the echo to die away, so a piece that does not loop can end later than
            // its last step.
            audio.resize(audio.size() + static_cast<std::size_t>(std::llround(
                                            Echo::TailSeconds(*instrument.echo) * kSampleRate)),
                         0.0f);
            Echo::Apply(*instrument.echo, audio);
        }
    }

    static void MixInto(Sound& sound, const Instrument& instrument,
                        const std::vector<float>& audio) {
        const bool stereo = sound.channels.size() == 2;
        for (std::size_t c = 0; c < sound.channels.size(); ++c) {
            // A balance control: the far side fades out as the sound moves over.
            const double side = c == 0 ? -instrument.pan : instrument.pan;
            // With pan 0.5 the left gain is 0.5 and the right stays at 1, because min() keeps the
            // near side from being boosted. In the centre both are 1.
            const auto gain =
                static_cast<float>(instrument.volume * (stereo ? std::min(1.0, 1.0 + side) : 1.0));
            std::vector<float>& channel = sound.channels[c];
            // Every channel grows to the same track length, so the channels stay equally long.
            if (channel.size() < audio.size()) {
                channel.resize(audio.size(), 0.0f);
            }
            for (std::size_t i = 0; i < audio.size(); ++i) {
                channel[i] += gain * audio[i];
            }
        }
    }

    const MusicDefinition& music_;
    // Must stay declared before songFrames_: members are initialised in this order, and
    // FrameOfStep() reads it to work out the song length.
    double framesPerStep_;
    std::size_t songFrames_;
    std::vector<std::optional<std::vector<float>>> patternAudio_;
    std::vector<std::vector<float>> instrumentAudio_;
};

}  // namespace

Sound MusicRenderer::Render(const MusicDefinition& music) {
    return Sequencer(music).Render();
}

}  // namespace tools::synth
