/*
 * Runs the sound synthesiser on small definitions written by each test, then decodes the WAV and
 * Ogg Vorbis files it makes and measures them: length, channels, peak, loudness and how a loop's
 * end meets its start. The readers turn both formats into one interleaved float form, so the same
 * measurements serve either. A second fixture applies them to the clips generated for the game,
 * found through the resource lookup, and checks that the sounds named by the game's enums and
 * enemy files exist.
 */
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "game/battle/EnemyTemplates.h"
#include "game/services/SoundInGame.h"
#include "game/towers/SoldierTemplates.h"
#include "support/Harness.h"
#include "tools/SynthCommand.h"
#include "tools/synth/Loudness.h"

namespace {

namespace fs = std::filesystem;

// Expected lengths are worked out from this in whole frames: a quarter of a second is 11025
// frames, 10 ms is 441.
constexpr int kRate = 44100;

// What a test needs of a clip file once decoded: a 16-bit PCM WAV read strictly from
// its header, or an Ogg Vorbis file through libvorbisfile (bitsPerSample 0). Full
// scale is ±1; a decoded Vorbis sample may pass it, which a player would clip.
struct Pcm {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<float> samples;  // interleaved

    // Divides by the channel count, so it may be called only once a reader has filled that in.
    // Four seconds of stereo hold 352800 samples, which is 176400 frames.
    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    // Frame 3 of channel 1 in a stereo clip is sample 3 * 2 + 1 = 7. The indices are not checked.
    float At(std::size_t frame, int channel = 0) const {
        return samples[frame * static_cast<std::size_t>(channels) +
                       static_cast<std::size_t>(channel)];
    }
    // Splits the interleaved samples into one vector per channel, the layout the loudness measure
    // takes.
    tools::synth::Sound ToSound() const {
        tools::synth::Sound sound;
        sound.channels.assign(static_cast<std::size_t>(channels), std::vector<float>(frames()));
        for (std::size_t i = 0; i < frames(); ++i) {
            for (int c = 0; c < channels; ++c) {
                sound.channels[static_cast<std::size_t>(c)][i] = At(i, c);
            }
        }
        return sound;
    }
};

// Goes from the highest byte down, shifting the earlier ones up: 44 AC 00 00 gives 0xAC44, which
// is 44100. The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over
// the others. At most four bytes fit.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// Read in one call: the generated soundtrack is tens of megabytes.
std::optional<std::string> ReadBytes(const fs::path& path) {
    // Opened at the end, so the position read next is the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A read that comes up short puts the stream in a failed state and gives nullopt; an empty
    // file gives an empty string, not nullopt.
    return in ? std::optional(std::move(bytes)) : std::nullopt;
}

// Accepts only the plain 44-byte header followed by samples to the end of the file; other layouts,
// even legal ones with extra chunks, give nullopt.
std::optional<Pcm> ReadWav(const fs::path& path) {
    const std::optional<std::string> bytes = ReadBytes(path);
    // The size test comes first, so the reads at fixed offsets below stay inside the string. The
    // RIFF size leaves out its own 8 leading bytes, format 1 is integer PCM, and the data size
    // must account for everything after the header.
    if (!bytes || bytes->size() < 44 || bytes->compare(0, 4, "RIFF") != 0 ||
        bytes->compare(8, 8, "WAVEfmt ") != 0 || bytes->compare(36, 4, "data") != 0 ||
        LittleEndian(*bytes, 4, 4) != bytes->size() - 8 || LittleEndian(*bytes, 16, 4) != 16 ||
        LittleEndian(*bytes, 20, 2) != 1 || LittleEndian(*bytes, 40, 4) != bytes->size() - 44) {
        return std::nullopt;
    }
    Pcm wav;
    wav.channels = static_cast<int>(LittleEndian(*bytes, 22, 2));
    wav.sampleRate = static_cast<int>(LittleEndian(*bytes, 24, 4));
    wav.bitsPerSample = static_cast<int>(LittleEndian(*bytes, 34, 2));
    const auto blockAlign = LittleEndian(*bytes, 32, 2);
    // With 16-bit samples a frame takes two bytes per channel: stereo at 44100 Hz needs a block of
    // 4 bytes and a byte rate of 176400.
    if (wav.channels < 1 || blockAlign != static_cast<std::uint32_t>(wav.channels) * 2 ||
        LittleEndian(*bytes, 28, 4) != static_cast<std::uint32_t>(wav.sampleRate) * blockAlign) {
        return std::nullopt;
    }
    wav.samples.resize((bytes->size() - 44) / 2);
    for (std::size_t i = 0; i < wav.samples.size(); ++i) {
        const auto low = static_cast<unsigned char>((*bytes)[44 + 2 * i]);
        const auto high = static_cast<unsigned char>((*bytes)[45 + 2 * i]);
        // The two bytes join to a value from 0 to 65535, and the narrowing makes the upper half
        // negative: FF FF becomes -1. Dividing by 32767 maps the largest positive sample to
        // exactly 1.
        wav.samples[i] = static_cast<std::int16_t>(low | high << 8) / 32767.0f;
    }
    return wav;
}

// Decodes the whole file to floats, which keeps samples beyond full scale visible; a 16-bit decode
// would have clipped them.
std::optional<Pcm> ReadOgg(const fs::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        return std::nullopt;
    }
    // The info belongs to the open file, so channels and rate are copied out before ov_clear.
    const vorbis_info* info = ov_info(&file, -1);
    Pcm ogg;
    ogg.channels = info->channels;
    ogg.sampleRate = static_cast<int>(info->rate);
    float** block = nullptr;
    int section = 0;
    long frames = 0;
    // The call returns how many frames it decoded, which may be fewer than asked for, then 0 at
    // the end or a negative code for damaged data. The block belongs to the library and is used up
    // before the next call.
    while ((frames = ov_read_float(&file, &block, 4096, &section)) > 0) {
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < ogg.channels; ++c) {
                // The library gives one array per channel; taking frame by frame interleaves them
                // as Pcm expects.
                ogg.samples.push_back(block[c][i]);
            }
        }
    }
    ov_clear(&file);
    // Only a loop that ended on 0 read the file to its end. A decoding error drops what had been
    // read so far.
    return frames == 0 ? std::optional(std::move(ogg)) : std::nullopt;
}

// Looks at all channels together; a clip without samples has a peak of 0.
float Peak(const Pcm& clip) {
    float peak = 0.0f;
    for (const float sample : clip.samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// The jump from the last frame to the first, as a looping player makes it, against
// the steepest step the waveform itself takes within 10 ms of either side.
struct Join {
    float step;
    float steepestNearby;
};

// Measures the first channel only and needs at least 441 frames, as it looks that far in from both
// ends.
Join JoinOf(const Pcm& wav) {
    const std::size_t n = wav.frames();
    const std::size_t near = kRate / 100;
    Join join{std::abs(wav.At(0) - wav.At(n - 1)), 0.0f};
    // Starts at 1, so the first pairs are frames 0 and 1 and the last two frames. The seam itself
    // stays out of the maximum it is compared with.
    for (std::size_t i = 1; i < near; ++i) {
        join.steepestNearby = std::max({join.steepestNearby, std::abs(wav.At(i) - wav.At(i - 1)),
                                        std::abs(wav.At(n - i) - wav.At(n - i - 1))});
    }
    return join;
}

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

class SynthTest : public ::testing::Test {
protected:
    fs::path Definitions() const { return harness_.dataFolder() / "defs"; }
    fs::path Out(const std::string& name = "out") const { return harness_.dataFolder() / name; }

    // Replaces a definition of the same name. The extension matters: .sfx makes an effect, .music
    // a piece of music.
    void Define(const std::string& file, const std::string& text) {
        ASSERT_TRUE(engine::Files::WriteFileAtomic(Definitions() / file, text));
    }

    // WAV files, whose every sample the tests can check.
    Outcome Synth(const fs::path& out) {
        return Run({"--wav", Definitions().string(), out.string()});
    }

    // Ends both captures before returning, so a test can run the command again, as the comparisons
    // between two outputs do.
    Outcome Run(const std::vector<std::string>& args) {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int status = tools::SynthCommand().run(args);
        std::string printed = ::testing::internal::GetCapturedStdout();
        return {status, printed, ::testing::internal::GetCapturedStderr()};
    }

    // An absent file and a malformed one both give nullopt.
    std::optional<Pcm> Clip(const std::string& name, const fs::path& out) const {
        return ReadWav(out / (name + ".wav"));
    }

    // Makes the definitions folder even for a test that defines nothing. The output folder is left
    // for the command to create.
    void SetUp() override { fs::create_directories(Definitions()); }

    testing_support::Harness harness_{false};
};

// A tick of 0.25 s: 0.2 s held, then 0.05 s of release.
const char* const kTick =
    "[effect]\n"
    "[layer]\n"
    "wave = square\n"
    "freq = A5 -> A4\n"
    "hold = 0.2\n"
    "release = 0.05\n";

TEST_F(SynthTest, WritesMonoEffectsAndStereoMusicOfTheirExactLength) {
    Define("tick.sfx", kTick);
    // The length wins over the hold: the note would last 2 s, but the clip stops at 0.1 s, which
    // is 4410 frames.
    Define("cut.sfx", "[effect]\nlength = 0.1\n[layer]\nwave = sine\nfreq = 300\nhold = 2\n");
    Define("notes.txt", "not a definition: left alone");
    // Two bars of 4/4 at 120 beats a minute: 4 s.
    Define("song.music",
           "[music]\ntempo = 120\nchannels = 2\n"
           "[instrument organ]\npan = -0.5\n[layer]\nwave = triangle\n"
           "[pattern tune]\ninstrument = organ\nnotes = C4:4 E4:4 G4:8 | C5:16\n"
           "[arrangement]\nplay = tune\n");
    const Outcome outcome = Synth(Out());
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // The text file in the folder is neither counted nor reported as an error.
    EXPECT_NE(outcome.out.find("3 clips"), std::string::npos) << outcome.out;

    struct Expected {
        std::string name;
        int channels;
        std::size_t frames;
    };
    // Exact frame counts, with no tolerance: 11025, 4410 and 176400. Each bar of the tune has 16
    // steps, 4 + 4 + 8 and then 16, and lasts 2 s.
    for (const Expected& expected : {Expected{"tick", 1, kRate / 4}, Expected{"cut", 1, kRate / 10},
                                     Expected{"song", 2, kRate * 4}}) {
        SCOPED_TRACE(expected.name);
        const std::optional<Pcm> wav = Clip(expected.name, Out());
        ASSERT_TRUE(wav.has_value()) << "not a well-formed PCM WAV file";
        EXPECT_EQ(wav->channels, expected.channels);
        EXPECT_EQ(wav->sampleRate, kRate);
        EXPECT_EQ(wav->bitsPerSample, 16);
        EXPECT_EQ(wav->frames(), expected.frames);
        EXPECT_GT(Peak(*wav), 0.1f);
        // -1 dB is a factor of about 0.891, so 0.9 leaves a little room for rounding.
        EXPECT_LE(Peak(*wav), 0.9f) << "the peak ceiling is -1 dB of full scale";
    }
    // Panned to the left, the organ is louder on the left.
    const Pcm song = *Clip("song", Out());
    float left = 0.0f;
    float right = 0.0f;
    for (std::size_t i = 0; i < song.frames(); ++i) {
        left += std::abs(song.At(i, 0));
        right += std::abs(song.At(i, 1));
    }
    EXPECT_GT(left, 1.5f * right);
}

TEST_F(SynthTest, TheSameDefinitionsGiveTheSameBytes) {
    // Noise is the wave most likely to differ between runs; the echo and the repeats build on it,
    // so a difference would spread through the clip.
    Define("crash.sfx",
           "[effect]\necho = 0.1 0.5 0.4\n"
           "[layer]\nwave = noise\nfreq = 8000 -> 500\nlowpass = 4000 -> 200\ndecay = 0.3\n"
           "sustain = 0\nrepeat = 3 0.05\n");
    Define("beat.music",
           "[music]\n[instrument drum]\n[layer]\nwave = noise\nfreq = 44100\nhold = 0.01\n"
           "decay = 0.1\nsustain = 0\n[pattern beat]\ninstrument = drum\n"
           "notes = x:4 x:4 x:2 x:2 x:4\n[arrangement]\nplay = beat*2\n");
    // Both formats share the two output folders, which works because the extensions differ. An Ogg
    // stream also carries a serial number, so its bytes match only if that is repeatable too.
    for (const bool wav : {false, true}) {
        std::vector<std::string> args = {Definitions().string()};
        if (wav) {
            args.insert(args.begin(), "--wav");
        }
        for (const char* run : {"first", "second"}) {
            // The output folder goes on the end for one run and comes off again, leaving the flag
            // and the definitions folder for the next.
            args.push_back(Out(run).string());
            ASSERT_EQ(Run(args).status, 0);
            args.pop_back();
        }
        for (const std::string name : {"crash", "beat"}) {
            const std::string file = name + (wav ? ".wav" : ".ogg");
            const std::optional<std::string> first = engine::Files::ReadFile(Out("first") / file);
            // Asserted before comparing, since two missing files would both be nullopt and count
            // as equal.
            ASSERT_TRUE(first.has_value()) << file;
            EXPECT_EQ(first, engine::Files::ReadFile(Out("second") / file)) << file;
        }
    }
}

TEST_F(SynthTest, TheOutOptionFormWritesWhatThePositionalFormWritesAndBadFormsAreRefused) {
    Define("tick.sfx", kTick);
    ASSERT_EQ(Synth(Out("positional")).status, 0);
    // The option names the output and leaves the definitions folder as the only positional word,
    // the reverse of the order in the positional form.
    const Outcome outcome = Run({"--wav", "--out", Out("option").string(), Definitions().string()});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("into " + Out("option").string()), std::string::npos) << outcome.out;
    const std::optional<std::string> written = engine::Files::ReadFile(Out("option") / "tick.wav");
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written, engine::Files::ReadFile(Out("positional") / "tick.wav"));

    // In turn: the option without a value, one folder too many after it, a definitions folder with
    // no output, and an option at the very end.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--out"}, {"--out", "a", "b", "c"}, {Definitions().string()}, {"a", "--out"}}) {
        const Outcome refused = Run(bad);
        EXPECT_EQ(refused.status, 2) << bad.size() << " words";
        EXPECT_NE(refused.err.find("Try 'velmora-tools synth --help'"), std::string::npos)
            << refused.err;
    }
}

// Ogg Vorbis is lossy: what the game plays must still be the clip the synthesiser
// made, as long and as loud, and must not clip where the WAV stays under its ceiling.
TEST_F(SynthTest, TheOggClipsKeepTheLengthAndLoudnessOfTheWavOnes) {
    Define("tick.sfx", kTick);
    Define("crash.sfx",
           "[effect]\n[layer]\nwave = noise\nfreq = 8000 -> 500\nlowpass = 4000 -> 200\n"
           "decay = 0.3\nsustain = 0\n");
    Define("song.music",
           "[music]\ntempo = 120\nchannels = 2\n"
           "[instrument organ]\npan = -0.5\n[layer]\nwave = saw\n"
           "[pattern tune]\ninstrument = organ\nnotes = C4:4 E4:4 G4:8 | C5:16\n"
           "[arrangement]\nplay = tune\n");
    ASSERT_EQ(Synth(Out("wav")).status, 0);
    const Outcome ogg = Run({"--out", Out("ogg").string(), Definitions().string()});
    ASSERT_EQ(ogg.status, 0) << ogg.err;
    for (const std::string name : {"tick", "crash", "song"}) {
        SCOPED_TRACE(name);
        const std::optional<Pcm> wav = Clip(name, Out("wav"));
        const std::optional<Pcm> decoded = ReadOgg(Out("ogg") / (name + ".ogg"));
        ASSERT_TRUE(wav.has_value());
        ASSERT_TRUE(decoded.has_value()) << "not a well-formed Ogg Vorbis file";
        // The default format replaces the WAV file; it does not come in addition to it.
        EXPECT_FALSE(fs::exists(Out("ogg") / (name + ".wav")));
        EXPECT_EQ(decoded->channels, wav->channels);
        EXPECT_EQ(decoded->sampleRate, kRate);
        // Vorbis codes whole blocks, so the counts agree only if the end position stored in the
        // stream trims the padding off the last one.
        EXPECT_EQ(decoded->frames(), wav->frames());
        const double level = tools::synth::Loudness::LevelDb(wav->ToSound());
        // A quarter of a decibel is a difference in amplitude of about 3 percent.
        EXPECT_NEAR(tools::synth::Loudness::LevelDb(decoded->ToSound()), level, 0.25);
        EXPECT_LT(Peak(*decoded), 1.0f);
    }
    // Every Vorbis file starts with some 4 KB of codebooks, a large share of a short
    // effect; the gain shows on a clip of some seconds, as the music is.
    EXPECT_LT(fs::file_size(Out("ogg") / "song.ogg"), fs::file_size(Out("wav") / "song.wav") / 4);
}

TEST_F(SynthTest, AFaultyDefinitionIsNamedWithItsLineAndTheOthersAreStillWritten) {
    struct Case {
        std::string file;
        std::string text;
        std::string message;  // what stderr must hold
    };
    const std::string music = "[music]\n[instrument i]\n[layer]\n";
    const std::vector<Case> cases = {
        {"a.sfx", "[effect]\n[layer]\nfreq = 440\n\natack = 0.1\n",
         "a.sfx:5: unknown key 'atack' in [layer]"},
        {"b.sfx", "[effect]\n[layer]\nfreq = 440\ndecay = soon\n",
         "b.sfx:4: 'decay': 'soon' is not a number"},
        {"c.sfx", "[effect]\n[layer]\nfreq = 440\nsustain = 2\n",
         "c.sfx:4: 'sustain' must be between 0 and 1, not 2"},
        {"d.sfx", "[effect]\n[layer]\nwave = sine\n", "d.sfx:2: an effect's [layer] needs 'freq'"},
        {"e.sfx", "[effect]\nlevel = -10\n", "e.sfx:1: an effect needs at least one [layer]"},
        {"f.sfx", "[effect]\n[layer]\nfreq = H4\n",
         "f.sfx:3: 'freq': 'H4' is not a number or a note"},
        {"g.sfx", "[effect]\n[layer]\nfreq 440\n", "g.sfx:3: expected 'key = value'"},
        {"h.music",
         music + "[pattern p]\ninstrument = i\nnotes = C4:4 |\n[arrangement]\nplay = p\n",
         "h.music:6: a bar line after 4 steps of a bar; a bar has 16"},
        {"i.music", music + "[pattern p]\ninstrument = i\nnotes = C4:16 Q4:16\n",
         "i.music:6: 'Q4' is not a note"},
        {"j.music", music + "[pattern p]\ninstrument = i\nnotes = C4:12\n",
         "j.music:4: [pattern p] lasts 12 steps, not a whole number of bars of 16"},
        {"k.music",
         music + "[pattern p]\ninstrument = i\nnotes = C4:16\n[arrangement]\n"
                 "play = p*2\nplay = p\n",
         "k.music:9: this line lasts 1 bars, the first 2"},
        {"l.music", music + "[pattern p]\ninstrument = i\nnotes = C4:16\n[arrangement]\nplay = q\n",
         "l.music:8: no [pattern q]"},
        {"m.music", "[music]\n[pattern p]\ninstrument = drums\nnotes = x:16\n",
         "m.music:3: no [instrument drums]"},
        // At 30 beats a minute a bar lasts 8 s: a slipped count would render for hours.
        {"n.music",
         "[music]\ntempo = 30\n[instrument i]\n[layer]\n[pattern p]\ninstrument = i\n"
         "notes = C4:16\n[arrangement]\nplay = p*100\n",
         "n.music:9: this line lasts more than 600 s"},
    };
    // All the faulty files lie in the same folder for a single run, so each message also shows
    // that the earlier faults did not stop the command.
    for (const Case& c : cases) {
        Define(c.file, c.text);
    }
    Define("fine.sfx", kTick);
    const Outcome outcome = Synth(Out());
    // One faulty definition is enough for status 1, even though the good clip is written.
    EXPECT_EQ(outcome.status, 1);
    for (const Case& c : cases) {
        // The message in the table starts with the bare file name. That is cut off and the full
        // path put in its place, so "a.sfx:5: ..." is looked for as the path of a.sfx followed by
        // ":5: ...".
        EXPECT_NE(
            outcome.err.find((Definitions() / c.file).string() + c.message.substr(c.file.size())),
            std::string::npos)
            << "expected: " << c.message << "\nstderr:\n"
            << outcome.err;
        EXPECT_FALSE(fs::exists(Out() / (fs::path(c.file).stem().string() + ".wav"))) << c.file;
    }
    EXPECT_TRUE(Clip("fine", Out()).has_value());
}

TEST_F(SynthTest, AMissingFolderOrAnEmptyOneFails) {
    const Outcome empty = Synth(Out());
    EXPECT_EQ(empty.status, 1);
    EXPECT_NE(empty.err.find("no .sfx or .music definitions"), std::string::npos) << empty.err;

    // Removes a folder only when it is empty, which holds here because this test defines nothing.
    fs::remove(Definitions());
    const Outcome missing = Synth(Out());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read the folder"), std::string::npos) << missing.err;
}

TEST_F(SynthTest, ALoopJoinsItsEndToItsStartWithoutAJump) {
    // A low drone held across the end, with an echo: cut naively, the loop would
    // jump from the middle of a loud wave to the silence it starts with.
    Define("drone.music",
           "[music]\ntempo = 100\nlevel = -6\n"
           "[instrument drone]\nlegato = 1\necho = 0.3 0.5 0.5\n[layer]\nwave = sine\n"
           "attack = 0.3\nsustain = 1\nrelease = 1.5\n"
           "[pattern long]\ninstrument = drone\nnotes = .:8 A2:24 | E2:32\n"
           "[arrangement]\nplay = long\n");
    ASSERT_EQ(Synth(Out()).status, 0);
    const Pcm wav = *Clip("drone", Out());
    float endEnergy = 0.0f;
    // The root mean square of the last 441 frames. Without this check, a piece that had simply
    // faded to silence would pass the join test below.
    for (std::size_t i = wav.frames() - kRate / 100; i < wav.frames(); ++i) {
        endEnergy += wav.At(i) * wav.At(i);
    }
    EXPECT_GT(std::sqrt(endEnergy / (kRate / 100)), 0.1f) << "the drone still sounds at the end";
    const Join join = JoinOf(wav);
    // The step across the seam may be up to half as large again as the steepest one near it. A
    // louder wave therefore allows a larger step, as its own slopes are steeper.
    EXPECT_LE(join.step, 1.5f * join.steepestNearby);
}

// The shipped definitions, and the clips the build made from them.
class ShippedAudioTest : public ::testing::Test {
protected:
    // Gives nullopt both for a clip that is not found and for one that does not decode.
    static std::optional<Pcm> Generated(std::string_view name) {
        const std::optional<fs::path> file =
            engine::Resources::FindFile("Audio/" + std::string(name), {".ogg"});
        return file ? ReadOgg(*file) : std::nullopt;
    }

    testing_support::Harness harness_{false};
};

TEST_F(ShippedAudioTest, EveryGameSoundHasADefinitionAndAGeneratedClip) {
    for (const std::string_view name : game::EnumNames<game::SoundInGame>::names) {
        SCOPED_TRACE(std::string(name));
        // Lower-case `audio/` is where the definitions are looked up, `Audio/` where the generated
        // clips are.
        EXPECT_TRUE(engine::Resources::FindFile("audio/" + std::string(name), {".sfx", ".music"}))
            << "no definition in assets/audio";
        const std::optional<Pcm> wav = Generated(name);
        ASSERT_TRUE(wav.has_value()) << "no clip generated by the build";
        EXPECT_EQ(wav->channels, 1);
        EXPECT_LT(wav->frames(), static_cast<std::size_t>(8 * kRate)) << "an effect is short";
    }
}

TEST_F(ShippedAudioTest, EveryDeathSoundOfTheEnemiesAndSoldiersIsGenerated) {
    // The soldiers' sound is looked up as it stands, while the enemies' sounds get the `Audio/`
    // prefix added below.
    std::vector<std::string> clips = {game::SoldierTemplates::kDeathSound};
    for (const std::string_view kind : game::EnumNames<game::TheEnumManager::ENEMY>::names) {
        const std::string file = "Enemies/" + std::string(kind);
        const std::optional<std::string> text = engine::Resources::LoadText(file);
        ASSERT_TRUE(text.has_value()) << file;
        const auto look = game::EnemyTemplates::ParseLook(file, *text);
        // The parser returns either a look or an error text. GoogleTest evaluates the streamed
        // message only on failure, so the text is not asked of a variant that holds a look, which
        // would throw.
        ASSERT_TRUE(std::holds_alternative<game::EnemyLook>(look)) << std::get<std::string>(look);
        // An enemy may have no death sound. Two kinds sharing one merely have it checked twice.
        if (const std::string& sound = std::get<game::EnemyLook>(look).deathSound; !sound.empty()) {
            clips.push_back("Audio/" + sound);
        }
    }
    for (const std::string& clip : clips) {
        EXPECT_TRUE(engine::Resources::FindFile(clip, {".ogg"})) << clip << " is not generated";
    }
}

TEST_F(ShippedAudioTest, TheSoundtrackIsFourLongSeamlessLoops) {
    for (const char* name : {"music_theme", "music_battle_1", "music_battle_2", "music_battle_3"}) {
        SCOPED_TRACE(name);
        const std::optional<Pcm> wav = Generated(name);
        ASSERT_TRUE(wav.has_value());
        // Between 60 and 100 seconds, that is 2646000 to 4410000 frames.
        EXPECT_GE(wav->frames(), static_cast<std::size_t>(60 * kRate));
        EXPECT_LE(wav->frames(), static_cast<std::size_t>(100 * kRate));
        const Join join = JoinOf(*wav);
        EXPECT_LE(join.step, 1.5f * join.steepestNearby);
    }
}

TEST_F(ShippedAudioTest, EveryClipIsAudibleAndNoneClips) {
    // Any one known clip will do: it is looked up only to learn which folder the resources resolve
    // to, and that folder is then walked.
    const std::optional<fs::path> any =
        engine::Resources::FindFile("Audio/ui_click_next", {".ogg"});
    ASSERT_TRUE(any.has_value());
    std::uintmax_t bytes = 0;
    int clips = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(any->parent_path())) {
        // A build tree made before the clips were Ogg Vorbis may still hold its WAV files.
        if (entry.path().extension() != ".ogg") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        const std::optional<Pcm> clip = ReadOgg(entry.path());
        ASSERT_TRUE(clip.has_value());
        EXPECT_GT(Peak(*clip), 0.05f);
        // Strictly below full scale, since a decoded Vorbis sample can go past the level of the
        // one that was encoded.
        EXPECT_LT(Peak(*clip), 1.0f);
        bytes += entry.file_size();
        ++clips;
    }
    // Without a lower bound, a folder with hardly any clips would pass every check in the loop.
    EXPECT_GE(clips, 40);
    EXPECT_LT(bytes, 6'000'000u) << "the generated audio should stay small";
}

}  // namespace
