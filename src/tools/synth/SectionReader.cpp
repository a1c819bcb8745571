/*
 * Looks up the entries of one parsed section by key and turns their text into checked numbers,
 * sweeps and choices. Each lookup ends in FindAll, which notes the key in asked_, so
 * RejectUnknownKeys belongs after the last read: run earlier, it would refuse keys that had not
 * been asked for yet. An absent optional key gives nullopt or the caller's fallback, while a
 * present but faulty one throws a SynthError. The section is held by reference and its entries are
 * handed out as pointers into it, so it must outlive both.
 */
#include "tools/synth/SectionReader.h"

#include <algorithm>
#include <charconv>

#include "tools/synth/NoteName.h"
#include "tools/synth/SynthError.h"
#include "tools/synth/ValueText.h"

namespace tools::synth {

namespace {

// std::to_chars without a precision writes the shortest text that reads back as the same double,
// so a limit of 0.1 shows as 0.1 and not 0.100000. It adds no terminator, hence the length from
// end.ptr.
std::string Show(double value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, end.ptr);
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

}  // namespace

std::string SectionReader::Title() const {
    return "[" + section_.kind + (section_.name.empty() ? "" : " " + section_.name) + "]";
}

// Goes through FindAll so that the key counts as asked for. A repeated key is a fault at its
// second entry, and the message gives the line of the first as well.
const Entry* SectionReader::Find(std::string_view key) {
    const std::vector<const Entry*> entries = FindAll(key);
    if (entries.size() > 1) {
        throw SynthError(entries[1]->line, Quoted(key) + " is given twice in " + Title() +
                                               " (first on line " +
                                               std::to_string(entries[0]->line) + ")");
    }
    return entries.empty() ? nullptr : entries[0];
}

std::vector<const Entry*> SectionReader::FindAll(std::string_view key) {
    // Noted before the search, so a key the section leaves out still counts as known.
    asked_.emplace_back(key);
    std::vector<const Entry*> entries;
    for (const Entry& entry : section_.entries) {
        if (entry.key == key) {
            entries.push_back(&entry);
        }
    }
    return entries;
}

const Entry& SectionReader::Require(std::string_view key) {
    const Entry* entry = Find(key);
    if (entry == nullptr) {
        // There is no entry to point at, so the error takes the section's line.
        throw SynthError(section_.line, Title() + " needs " + Quoted(key));
    }
    return *entry;
}

double SectionReader::ParseNumber(const Entry& entry, std::string_view word, Limits limits,
                                  bool notes) const {
    // A plain number wins over a note name: with notes on, 440 is taken as it stands and C4 goes
    // on to NoteName.
    std::optional<double> value = ValueText::Number(word);
    if (!value && notes) {
        value = NoteName::Frequency(word);
    }
    if (!value) {
        throw SynthError(entry.line, Quoted(entry.key) + ": " + Quoted(word) + " is not " +
                                         (notes ? "a number or a note name such as C4, F#3 "
                                                  "or Bb5"
                                                : "a number"));
    }
    // Both ends are allowed. A note is checked by its frequency, so the message shows that number
    // and not the note as written.
    if (*value < limits.min || *value > limits.max) {
        throw SynthError(entry.line, Quoted(entry.key) + " must be between " + Show(limits.min) +
                                         " and " + Show(limits.max) + ", not " + Show(*value));
    }
    return *value;
}

double SectionReader::Number(std::string_view key, double fallback, Limits limits) {
    // The fallback is returned as given, without a check against the limits.
    return OptionalNumber(key, limits).value_or(fallback);
}

std::optional<double> SectionReader::OptionalNumber(std::string_view key, Limits limits) {
    const Entry* entry = Find(key);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return ParseNumber(*entry, entry->value, limits, false);
}

int SectionReader::Integer(std::string_view key, int fallback, int min, int max) {
    const Entry* entry = Find(key);
    if (entry == nullptr) {
        return fallback;
    }
    const std::optional<int> value = ValueText::Integer(entry->value);
    // Text such as 2.5, or a number too big for int, gives no value and gets the same message as
    // one out of range.
    if (!value || *value < min || *value > max) {
        throw SynthError(entry->line, Quoted(key) + " is a whole number from " +
                                          std::to_string(min) + " to " + std::to_string(max) +
                                          ", not " + Quoted(entry->value));
    }
    return *value;
}

std::optional<std::vector<double>> SectionReader::Fields(std::string_view key,
                                                         std::initializer_list<Field> fields) {
    const Entry* entry = Find(key);
    if (entry == nullptr) {
        return std::nullopt;
    }
    const std::vector<std::string_view> words = ValueText::Words(entry->value);
    // Checked first, because the loop below pairs words and fields by index.
    if (words.size() != fields.size()) {
        std::string names;
        for (const Field& field : fields) {
            names += " " + std::string(field.name);
        }
        throw SynthError(entry->line, Quoted(key) + " takes " + std::to_string(fields.size()) +
                                          " numbers:" + names);
    }
    std::vector<double> values;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Field& field = fields.begin()[i];
        const std::optional<double> value = ValueText::Number(words[i]);
        if (!value || *value < field.min || *value > field.max) {
            throw SynthError(entry->line, Quoted(key) + ": its " + std::string(field.name) +
                                              " is a number from " + Show(field.min) + " to " +
                                              Show(field.max) + ", not " + Quoted(words[i]));
        }
        values.push_back(*value);
    }
    return values;
}

std::optional<Sweep> SectionReader::OptionalSweep(std::string_view key, Limits limits, bool notes) {
    const Entry* entry = Find(key);
    if (entry == nullptr) {
        return std::nullopt;
    }
    const std::vector<std::string_view> words = ValueText::Words(entry->value);
    if (words.size() == 1) {
        const double value = ParseNumber(*entry, words[0], limits, notes);
        return Sweep{value, value};
    }
    // The arrow needs blanks around it: '800 -> 200' splits into three words, while '800->200' is
    // a single word that fails above as a number.
    if (words.size() == 3 && words[1] == "->") {
        return Sweep{ParseNumber(*entry, words[0], limits, notes),
                     ParseNumber(*entry, words[2], limits, notes)};
    }
    throw SynthError(entry->line, Quoted(key) + " is one value or 'from -> to'");
}

std::optional<double> SectionReader::OptionalFrequency(std::string_view key, Limits limits) {
    const Entry* entry = Find(key);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return ParseNumber(*entry, entry->value, limits, true);
}

std::string SectionReader::Choice(std::string_view key, std::string_view fallback,
                                  std::initializer_list<std::string_view> options) {
    const Entry* entry = Find(key);
    if (entry == nullptr) {
        return std::string(fallback);
    }
    // The match is exact, case included. The fallback above is not checked against the options.
    if (std::find(options.begin(), options.end(), entry->value) == options.end()) {
        std::string names;
        for (const std::string_view option : options) {
            names += (names.empty() ? "" : ", ") + std::string(option);
        }
        throw SynthError(entry->line,
                         Quoted(key) + " is one of " + names + ", not " + Quoted(entry->value));
    }
    return entry->value;
}

bool SectionReader::YesNo(std::string_view key, bool fallback) {
    // Choice has thrown for other words, so anything but yes is no here.
    return Choice(key, fallback ? "yes" : "no", {"yes", "no"}) == "yes";
}

void SectionReader::RejectUnknownKeys() const {
    for (const Entry& entry : section_.entries) {
        if (std::find(asked_.begin(), asked_.end(), entry.key) == asked_.end()) {
            throw SynthError(entry.line, "unknown key " + Quoted(entry.key) + " in " + Title());
        }
    }
}

}  // namespace tools::synth
