#pragma once

#include <stdexcept>
#include <string>

namespace tools::synth {

// A fault in a definition, at a line of its file (0 when it concerns the file as a
// whole). The readers throw it; the batch catches it per file and prints
// "file:line: message", so the author can jump straight to the line.
class SynthError : public std::runtime_error {
public:
    SynthError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}

    int line() const { return line_; }

private:
    int line_;
};

}  // namespace tools::synth
