// Start-up asset loading: every sprite parsed and rasterised once at the size its
// file declares (the size most are drawn at on the 1280×720 reference screen),
// and every Ogg Vorbis clip read and decoded whole (the mixer decodes an effect so on
// its first play; music it decodes as it streams).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/platform/sdl/SvgImage.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesIn(const std::string& folder, const std::string& extension) {
    std::vector<fs::path> files;
    for (const fs::path& root : engine::Resources::roots()) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(root / folder, error)) {
            if (entry.path().extension() == extension) {
                files.push_back(entry.path());
            }
        }
    }
    return files;
}

// The bytes of 16-bit PCM the clip decodes to; 0 when it cannot be read.
std::int64_t DecodedBytes(const fs::path& file) {
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0) {
        return 0;
    }
    std::int64_t bytes = 0;
    char buffer[16384];
    int section = 0;
    for (long got; (got = ov_read(&ogg, buffer, sizeof buffer, 0, 2, 1, &section)) > 0;) {
        bytes += got;
    }
    ov_clear(&ogg);
    return bytes;
}

void BM_LoadAllArtAndAudio(benchmark::State& state) {
    const std::vector<fs::path> sprites = FilesIn("sprites", ".svg");
    const std::vector<fs::path> clips = FilesIn("Audio", ".ogg");
    std::int64_t pixels = 0;
    std::int64_t audioBytes = 0;
    for (auto _ : state) {
        pixels = 0;
        audioBytes = 0;
        for (const fs::path& file : sprites) {
            const std::unique_ptr<engine::SvgImage> svg = engine::SvgImage::Load(file);
            if (svg == nullptr) {
                continue;
            }
            const int width = std::max(1, static_cast<int>(svg->size().x));
            const int height = std::max(1, static_cast<int>(svg->size().y));
            SDL_FreeSurface(svg->Rasterize(width, height));
            pixels += std::int64_t{width} * height;
        }
        for (const fs::path& file : clips) {
            audioBytes += DecodedBytes(file);
        }
    }
    state.counters["sprites"] = static_cast<double>(sprites.size());
    state.counters["clips"] = static_cast<double>(clips.size());
    state.counters["megapixels"] = static_cast<double>(pixels) / 1e6;
    state.counters["audio_MB"] = static_cast<double>(audioBytes) / 1e6;
}
BENCHMARK(BM_LoadAllArtAndAudio)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
