/*
 * Turns the parsed sections of a piece into a MusicDefinition, and stops with a SynthError that
 * carries a line number at the first thing that does not fit. The [music] section comes first
 * because its tempo and grid are needed to measure everything else. One pass over the remaining
 * sections then collects instruments and their layers, a second reads patterns, and the
 * arrangement is read last. Names become vector indexes on the way, so patterns point at
 * instruments and lines point at patterns by position. The vectors are only appended to, which
 * keeps those indexes valid.
 */
#include "tools/synth/MusicReader.h"

#include <algorithm>

#include "tools/synth/EchoReader.h"
#include "tools/synth/LayerReader.h"
#include "tools/synth/NoteListReader.h"
#include "tools/synth/SectionReader.h"
#include "tools/synth/SynthError.h"
#include "tools/synth/ValueText.h"

namespace tools::synth {

namespace {

// Returns the position of the first item with this name, or -1 if there is none. Callers must test
// for -1 before they cast the result to an index.
template <class Named>
int IndexOf(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const Named& item) { return item.name == name; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// A piece this long is a slip of the pen (a count too many), not music.
constexpr double kMaxSeconds = 600.0;

void RequireName(const Section& section) {
    if (section.name.empty()) {
        throw SynthError(section.line,
                         "[" + section.kind + "] needs a name: [" + section.kind + " NAME]");
    }
}

void RejectName(const Section& section) {
    if (!section.name.empty()) {
        throw SynthError(section.line, "[" + section.kind + "] takes no name");
    }
}

// Good for one Read(): the definition is built up in music_ and moved out at the end. It keeps a
// reference to the sections, so they must outlive it.
class Reader {
public:
    explicit Reader(const std::vector<Section>& sections) : sections_(sections) {}

    MusicDefinition Read() {
        if (sections_.empty() || sections_.front().kind != "music") {
            throw SynthError(sections_.empty() ? 0 : sections_.front().line,
                             "music starts with a [music] section");
        }
        ReadMusic(sections_.front());
        // Instruments first, so that patterns may come before the instruments they use.
        for (std::size_t i = 1; i < sections_.size(); ++i) {
            ReadInstrumentOrLayer(sections_[i]);
        }
        // Only remembered during this pass and read after it, so that its lines can name patterns
        // written further down. The pointer stays good because the sections are not changed.
        const Section* arrangement = nullptr;
        for (std::size_t i = 1; i < sections_.size(); ++i) {
            const Section& section = sections_[i];
            if (section.kind == "pattern") {
                ReadPattern(section);
            } else if (section.kind == "arrangement") {
                RejectName(section);
                if (arrangement != nullptr) {
                    throw SynthError(section.line, "a second [arrangement] (the first is on line " +
                                                       std::to_string(arrangement->line) + ")");
                }
                arrangement = &section;
            } else if (section.kind == "music") {
                // The loop starts at 1, so a [music] section met here is always an extra one.
                throw SynthError(section.line, "a second [music] section");
            } else if (section.kind != "instrument" && section.kind != "layer") {
                // Instruments and layers were read in the first pass and are passed over here.
                // That pass ignores kinds it does not know, so a misspelt section is caught at
                // this point.
                throw SynthError(section.line, "unknown section [" + section.kind +
                                                   "]; music has [music], [instrument], "
                                                   "[layer], [pattern] and [arrangement]");
            }
        }
        if (arrangement == nullptr) {
            throw SynthError(sections_.front().line, "music needs an [arrangement]");
        }
        ReadArrangement(*arrangement);
        // Without the move, returning a member would copy the whole definition.
        return std::move(music_);
    }

private:
    // The values already in music_ go in as the defaults, so MusicDefinition is the one place that
    // sets them. The limits keep tempo and stepsPerBeat above zero, since secondsPerStep() divides
    // by both, and stepsPerBar() between 1 and 192.
    void ReadMusic(const Section& section) {
        RejectName(section);
        SectionReader reader(section);
        music_.tempo = reader.Number("tempo", music_.tempo, {30.0, 300.0});
        music_.beatsPerBar = reader.Integer("beats_per_bar", music_.beatsPerBar, 1, 16);
        music_.stepsPerBeat = reader.Integer("steps_per_beat", music_.stepsPerBeat, 1, 12);
        music_.channels = reader.Integer("channels", music_.channels, 1, 2);
        music_.loop = reader.YesNo("loop", music_.loop);
        music_.levelDb = reader.Number("level", music_.levelDb, {-40.0, 0.0});
        reader.RejectUnknownKeys();
    }

    void ReadInstrumentOrLayer(const Section& section) {
        if (section.kind == "layer") {
            RejectName(section);
            // A layer leaves the flag as it is, so several layers may follow one instrument. Any
            // other kind of section clears it, and a layer after a [pattern] is refused instead of
            // joining an instrument further up.
            if (!lastWasInstrument_) {
                throw SynthError(section.line,
                                 "a [layer] belongs to the [instrument NAME] just above it");
            }
            SectionReader reader(section);
            music_.instruments.back().layers.push_back(
                LayerReader::Read(reader, LayerReader::Context::Instrument));
            reader.RejectUnknownKeys();
            return;
        }
        lastWasInstrument_ = section.kind == "instrument";
        if (!lastWasInstrument_) {
            return;
        }
        RequireName(section);
        RejectSecond(music_.instruments, section, "instrument");
        SectionReader reader(section);
        Instrument instrument;
        instrument.name = section.name;
        // Without a pitch key the instrument keeps its default of 261.63 Hz.
        if (const std::optional<double> pitch = reader.OptionalFrequency("pitch", {1.0, 20000.0})) {
            instrument.pitch = *pitch;
        }
        instrument.volume = reader.Number("volume", instrument.volume, {0.0, 4.0});
        instrument.pan = reader.Number("pan", instrument.pan, {-1.0, 1.0});
        instrument.legato = reader.Number("legato", instrument.legato, {0.05, 1.0});
        instrument.echo = EchoReader::Read(reader);
        reader.RejectUnknownKeys();
        music_.instruments.push_back(std::move(instrument));
        // Runs parallel to music_.instruments, one line number for each, so both must be appended
        // together.
        instrumentLines_.push_back(section.line);
    }

    // Keeps names unique within one list, so that IndexOf has a single answer. An instrument and a
    // pattern may still share a name, as they are looked up in different lists.
    template <class Named>
    void RejectSecond(const std::vector<Named>& items, const Section& section,
                      const std::string& what) {
        if (IndexOf(items, section.name) >= 0) {
            throw SynthError(section.line, "a second " + what + " '" + section.name + "'");
        }
    }

    void ReadPattern(const Section& section) {
        RequireName(section);
        RejectSecond(music_.patterns, section, "pattern");
        SectionReader reader(section);
        Pattern pattern;
        pattern.name = section.name;
        const Entry& instrument = reader.Require("instrument");
        pattern.instrument = IndexOf(music_.instruments, instrument.value);
        if (pattern.instrument < 0) {
            throw SynthError(instrument.line, "no [instrument " + instrument.value + "]");
        }
        // Layers come after their instrument's own section, so this can only be tested once the
        // first pass is over. The error points at the instrument, where the layer has to be added,
        // and not at the pattern. An instrument that no pattern uses is not tested.
        if (music_.instruments[static_cast<std::size_t>(pattern.instrument)].layers.empty()) {
            throw SynthError(instrumentLines_[static_cast<std::size_t>(pattern.instrument)],
                             "[instrument " + instrument.value + "] has no [layer]");
        }
        // Each line starts at the step where the one before it ended: two lines of 16 steps make a
        // pattern of 32. A bar may therefore run on from one line to the next.
        for (const Entry* notes : reader.FindAll("notes")) {
            pattern.steps =
                NoteListReader::Read(*notes, music_.stepsPerBar(), pattern.steps, pattern.notes);
        }
        reader.RejectUnknownKeys();
        // Zero needs its own test because 0 % n is 0 and would pass as whole bars. In 4/4 with 4
        // steps per beat a bar has 16 steps, so 32 is accepted and 30 is not.
        if (pattern.steps == 0 || pattern.steps % music_.stepsPerBar() != 0) {
            throw SynthError(section.line, "[pattern " + pattern.name + "] lasts " +
                                               std::to_string(pattern.steps) +
                                               " steps, not a whole number of bars of " +
                                               std::to_string(music_.stepsPerBar()));
        }
        music_.patterns.push_back(std::move(pattern));
    }

    // `play = NAME NAME*3 _ _*2`: patterns end to end, '_' for a bar of silence.
    std::vector<int> ReadLine(const Entry& entry, int& steps) const {
        std::vector<int> line;
        // Set to the length of the line in steps, next to the returned entries.
        steps = 0;
        for (const std::string_view word : ValueText::Words(entry.value)) {
            const std::size_t star = word.find('*');
            // Without a star, substr(0, npos) gives the whole word.
            const std::string_view name = word.substr(0, star);
            int times = 1;
            if (star != std::string_view::npos) {
                const std::optional<int> count = ValueText::Integer(word.substr(star + 1));
                if (!count || *count < 1 || *count > 256) {
                    throw SynthError(entry.line, "'" + std::string(word) +
                                                     "': the count after '*' is a whole number "
                                                     "from 1 to 256");
                }
                times = *count;
            }
            const int pattern =
                name == "_" ? MusicDefinition::kRestBar : IndexOf(music_.patterns, name);
            // kRestBar and a failed lookup are both -1, so the word itself has to tell a rest from
            // an unknown name.
            if (name != "_" && pattern < 0) {
                throw SynthError(entry.line, "no [pattern " + std::string(name) + "]");
            }
            const int length = pattern == MusicDefinition::kRestBar
                                   ? music_.stepsPerBar()
                                   : music_.patterns[static_cast<std::size_t>(pattern)].steps;
            // A repeat is written out in full: a 32-step pattern with *3 adds its index three
            // times and 96 steps.
            line.insert(line.end(), static_cast<std::size_t>(times), pattern);
            steps += times * length;
            // Tested after each word, so the total is stopped soon after it passes the limit. At
            // tempo 120 with 4 steps per beat a step lasts 0.125 s, which allows 4800 steps, or
            // 300 bars of 16.
            if (steps * music_.secondsPerStep() > kMaxSeconds) {
                throw SynthError(entry.line, "this line lasts more than " +
                                                 std::to_string(static_cast<int>(kMaxSeconds)) +
                                                 " s, the longest a piece may last");
            }
        }
        return line;
    }

    void ReadArrangement(const Section& section) {
        SectionReader reader(section);
        const std::vector<const Entry*> plays = reader.FindAll("play");
        reader.RejectUnknownKeys();
        if (plays.empty()) {
            throw SynthError(section.line, "[arrangement] needs at least one 'play' line");
        }
        for (const Entry* play : plays) {
            int steps = 0;
            music_.lines.push_back(ReadLine(*play, steps));
            // The first line sets the length of the piece and the others must match it. Entries
            // are compared by address, so a later line with the same text is still measured.
            if (play == plays.front()) {
                music_.steps = steps;
            } else if (steps != music_.steps) {
                // Patterns and rests are whole bars, so these divisions leave no remainder.
                const int bar = music_.stepsPerBar();
                throw SynthError(play->line, "this line lasts " + std::to_string(steps / bar) +
                                                 " bars, the first " +
                                                 std::to_string(music_.steps / bar) +
                                                 "; every line lasts the whole piece");
            }
        }
    }

    const std::vector<Section>& sections_;
    MusicDefinition music_;
    std::vector<int> instrumentLines_;
    bool lastWasInstrument_ = false;
};

}  // namespace

MusicDefinition MusicReader::Read(const std::vector<Section>& sections) {
    return Reader(sections).Read();
}

}  // namespace tools::synth
