#include "tools/SynthCommand.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "tools/synth/SynthBatch.h"

namespace tools {

namespace {

constexpr const char* kUsage =
    "synth DEFINITIONS_DIR OUT_DIR  (renders *.sfx and *.music into WAV)";

int Run(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::cerr << "usage: velmora-tools " << kUsage << '\n';
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const synth::BatchResult result =
        synth::SynthBatch::Run(args[0], args[1], std::thread::hardware_concurrency());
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
    std::cout << "velmora-tools synth: " << summary << " into " << args[1] << '\n';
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
