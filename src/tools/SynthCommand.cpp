#include "tools/SynthCommand.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <thread>

#include "tools/synth/SynthBatch.h"

namespace tools {

namespace {

constexpr const char* kUsage =
    "synth --out OUT_DIR [DEFINITIONS_DIR]  (renders *.sfx and *.music into WAV;\n"
    "      definitions default to the source assets/audio; also: synth DEFINITIONS_DIR OUT_DIR)";

struct Folders {
    std::string definitions;
    std::string out;
};

// "--out OUT [DEFS]" or the older positional "DEFS OUT"; nothing when neither fits.
std::optional<Folders> FoldersOf(const std::vector<std::string>& args) {
    if (!args.empty() && args[0] == "--out") {
        if (args.size() < 2 || args.size() > 3) {
            return std::nullopt;
        }
        return Folders{args.size() == 3 ? args[2] : VELMORA_SOURCE_AUDIO, args[1]};
    }
    if (args.size() == 2 && args[1] != "--out") {
        return Folders{args[0], args[1]};
    }
    return std::nullopt;
}

int Run(const std::vector<std::string>& args) {
    const std::optional<Folders> folders = FoldersOf(args);
    if (!folders) {
        std::cerr << "usage: velmora-tools " << kUsage << '\n';
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const synth::BatchResult result = synth::SynthBatch::Run(folders->definitions, folders->out,
                                                             std::thread::hardware_concurrency());
    for (const std::string& note : result.notes) {
        std::cout << "velmora-tools synth: note: " << note << '\n';
    }
    for (const std::string& error : result.errors) {
        std::cerr << error << '\n';
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    char summary[160];
    std::snprintf(summary, sizeof summary, "%d clips, %.1f MB, in %.1f s", result.clips,
                  static_cast<double>(result.bytes) / 1e6, took.count());
    std::cout << "velmora-tools synth: " << summary << " into " << folders->out << '\n';
    if (!result.errors.empty()) {
        std::cerr << "velmora-tools synth: " << result.errors.size() << " definition(s) failed\n";
        return 1;
    }
    return 0;
}

}  // namespace

Command SynthCommand() {
    return {"synth", kUsage, Run};
}

}  // namespace tools
