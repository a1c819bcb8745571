#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/DefinitionText.h"

namespace tools::synth {

struct Limits {
    double min;
    double max;
};

// One number of a value that has several ("echo = 0.25 0.4 0.3").
struct Field {
    std::string_view name;
    double min;
    double max;
};

// A value that glides from one number to another: "800 -> 200", or one number
// for a value that holds still.
struct Sweep {
    double from = 0.0;
    double to = 0.0;
};

// Reads the values of one section by key, checking each against its limits. It
// remembers which keys were asked for, so that RejectUnknownKeys can name a
// misspelt one. Every fault is a SynthError at the offending line.
class SectionReader {
public:
    explicit SectionReader(const Section& section) : section_(section) {}

    const Section& section() const { return section_; }
    // "[kind]" or "[kind name]", as the author wrote it.
    std::string Title() const;

    // The entry of a key that may appear once; null when absent.
    const Entry* Find(std::string_view key);
    // Every entry of a key that may repeat, in file order.
    std::vector<const Entry*> FindAll(std::string_view key);
    const Entry& Require(std::string_view key);

    double Number(std::string_view key, double fallback, Limits limits);
    std::optional<double> OptionalNumber(std::string_view key, Limits limits);
    int Integer(std::string_view key, int fallback, int min, int max);
    std::optional<std::vector<double>> Fields(std::string_view key,
                                              std::initializer_list<Field> fields);
    // A sweep of numbers, or with `notes` also of note names ("C5 -> G4", in Hz).
    std::optional<Sweep> OptionalSweep(std::string_view key, Limits limits, bool notes);
    // A frequency in Hz, written as a number or a note name.
    std::optional<double> OptionalFrequency(std::string_view key, Limits limits);
    std::string Choice(std::string_view key, std::string_view fallback,
                       std::initializer_list<std::string_view> options);
    bool YesNo(std::string_view key, bool fallback);

    // Throws for the first entry whose key was never asked for.
    void RejectUnknownKeys() const;

private:
    double ParseNumber(const Entry& entry, std::string_view word, Limits limits, bool notes) const;

    const Section& section_;
    std::vector<std::string> asked_;
};

}  // namespace tools::synth
