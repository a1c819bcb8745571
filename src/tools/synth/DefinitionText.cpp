/*
 * Splits definition text into sections of key and value in one forward pass. Each line loses its
 * comment and outer blanks, and is then skipped, opened as a new section or appended to the newest
 * one, which keeps file order. The first malformed line ends the parse with a SynthError that
 * carries its line number, counted from 1. Words are checked only for their characters, not for
 * their meaning.
 */
#include "tools/synth/DefinitionText.h"

#include "tools/synth/SynthError.h"
#include "tools/synth/ValueText.h"

namespace tools::synth {

namespace {

std::string_view WithoutComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return line.substr(0, i);
        }
    }
    return line;
}

bool IsWord(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9') && c != '_') {
            return false;
        }
    }
    return true;
}

Section ParseHeader(std::string_view line, int number) {
    // Parse only passes lines that start with '['. A lone '[' fails this test, so the line has at
    // least two characters below and size() - 2 cannot wrap.
    if (!line.ends_with(']')) {
        throw SynthError(number, "a section header ends with ']'");
    }
    const std::vector<std::string_view> words = ValueText::Words(line.substr(1, line.size() - 2));
    if (words.empty() || words.size() > 2 || !IsWord(words[0]) ||
        (words.size() == 2 && !IsWord(words[1]))) {
        throw SynthError(number,
                         "a section header is [kind] or [kind name], in letters, digits "
                         "and '_'");
    }
    return {std::string(words[0]), words.size() == 2 ? std::string(words[1]) : "", number, {}};
}

Entry ParseEntry(std::string_view line, int number) {
    // The first '=' splits the line and later ones stay in the value: `a = b=c` gives key `a` and
    // value `b=c`.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        throw SynthError(number, "expected 'key = value' or a [section] header");
    }
    const std::string_view key = ValueText::Trim(line.substr(0, equals));
    const std::string_view value = ValueText::Trim(line.substr(equals + 1));
    if (!IsWord(key)) {
        throw SynthError(number, "a key is one word of letters, digits and '_'");
    }
    if (value.empty()) {
        throw SynthError(number, "'" + std::string(key) + "' has no value");
    }
    return {std::string(key), std::string(value), number};
}

}  // namespace

std::vector<Section> DefinitionText::Parse(std::string_view text) {
    std::vector<Section> sections;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a final newline `end` is npos, and substr then takes the rest of the text as the
        // last line.
        std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank lines are skipped, so that errors name the line as an editor shows
        // it.
        ++number;
        const std::string_view line = ValueText::Trim(WithoutComment(raw));
        if (line.empty()) {
            continue;
        }
        if (line.front() == '[') {
            sections.push_back(ParseHeader(line, number));
            continue;
        }
        Entry entry = ParseEntry(line, number);
        if (sections.empty()) {
            throw SynthError(number, "'" + entry.key + "' comes before any [section]");
        }
        sections.back().entries.push_back(std::move(entry));
    }
    return sections;
}

}  // namespace tools::synth
