/*
 * Defines the command that renders a folder of audio definitions into sound files. SynthCommand
 * hands Define to the tool, Define binds the options and returns an action, and that action
 * settles the two folders before calling Run. The options live on the heap because the parser
 * fills them after Define has returned and the action reads them later still.
 */
#include "tools/SynthCommand.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/io/Resources.h"
#include "tools/synth/SynthBatch.h"

namespace tools {

namespace {

// The order of the members matters: the action fills them from the positional arguments by
// aggregate initialisation, input first.
struct Folders {
    std::string definitions;
    std::string out;
};

struct Options {
    Folders folders;
    bool wav = false;
};

// The audio definitions of the first asset folder that has them.
std::string DefaultDefinitions() {
    // The order of the roots decides when several have the folder. The error_code overload makes
    // an unreadable root count as a miss instead of throwing, and without a match the relative
    // path "audio" is left.
    for (const std::filesystem::path& root : engine::Resources::roots()) {
        std::error_code ignored;
        if (std::filesystem::is_directory(root / "audio", ignored)) {
            return (root / "audio").string();
        }
    }
    return "audio";
}

// Notes go to standard output and errors to standard error. A single failed definition makes the
// exit status 1, though the summary is still printed.
int Run(const Options& options) {
    const Folders& folders = options.folders;
    const auto started = std::chrono::steady_clock::now();
    const synth::BatchResult result = synth::SynthBatch::Run(
        folders.definitions, folders.out, std::thread::hardware_concurrency(),
        options.wav ? synth::ClipFormat::kWav : synth::ClipFormat::kOggVorbis);
    for (const std::string& note : result.notes) {
        std::cout << "velmora-tools synth: note: " << note << '\n';
    }
    for (const std::string& error : result.errors) {
        std::cerr << error << '\n';
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    char summary[160];
    // Megabytes are decimal here: 12,345,678 bytes read as 12.3 MB.
    std::snprintf(summary, sizeof summary, "%d clips, %.1f MB, in %.1f s", result.clips,
                  static_cast<double>(result.bytes) / 1e6, took.count());
    std::cout << "velmora-tools synth: " << summary << " into " << folders.out << '\n';
    if (!result.errors.empty()) {
        std::cerr << "velmora-tools synth: " << result.errors.size() << " definition(s) failed\n";
        return 1;
    }
    return 0;
}

Action Define(CLI::App& app) {
    auto options = std::make_shared<Options>();
    auto positional = std::make_shared<std::vector<std::string>>();
    CLI::Option* out =
        app.add_option("--out", options->folders.out, "write the clips into DIR (made if missing)");
    out->type_name("DIR");
    app.add_flag("--wav", options->wav,
                 "write 16-bit PCM WAV files instead of Ogg Vorbis, to inspect every sample");
    app.add_option("FOLDERS", *positional,
                   "DEFINITIONS_DIR with --out (default: the audio folder of the assets), "
                   "else DEFINITIONS_DIR OUT_DIR")
        ->expected(0, 2);
    app.footer(
        "Renders every *.sfx and *.music definition into an Ogg Vorbis file of the same name "
        "(NAME.ogg; NAME.wav with --wav).");
    // Copies the shared pointers, which keeps the parsed values alive. The option pointer belongs
    // to the app, so the app must outlive the action.
    return [=] {
        Folders& folders = options->folders;
        // With --out at most one positional is allowed, the definitions; without it exactly two
        // are needed. Other mixes, such as --out with two folders, end in the usage error.
        if (!out->empty() && positional->size() <= 1) {
            folders.definitions = positional->empty() ? DefaultDefinitions() : positional->front();
        } else if (out->empty() && positional->size() == 2) {
            folders = Folders{(*positional)[0], (*positional)[1]};
        } else {
            std::cerr << "velmora-tools synth: give --out OUT_DIR [DEFINITIONS_DIR] or "
                         "DEFINITIONS_DIR OUT_DIR\nTry 'velmora-tools synth --help'.\n";
            return kUsageStatus;
        }
        return Run(*options);
    };
}

}  // namespace

Command SynthCommand() {
    return {"synth", "render the sound effects and music into Ogg Vorbis files", Define};
}

}  // namespace tools
