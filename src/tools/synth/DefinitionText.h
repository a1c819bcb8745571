#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tools::synth {

// One `key = value` line.
struct Entry {
    std::string key;
    std::string value;
    int line = 0;
};

// A `[kind name]` header and the entries below it, in file order.
struct Section {
    std::string kind;
    std::string name;  // empty when the header has none
    int line = 0;
    std::vector<Entry> entries;
};

// The line structure shared by every definition file: `[kind name]` headers,
// `key = value` lines, blank lines, and comments that run from a `#` at the start
// of a line or after a space to its end (a `#` inside a word, as in C#4, is a sharp).
class DefinitionText {
public:
    // Throws SynthError at the first line that is none of these.
    static std::vector<Section> Parse(std::string_view text);
};

}  // namespace tools::synth
