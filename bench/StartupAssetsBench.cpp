// Start-up asset loading: every sprite parsed and rasterised once at the size its
// file declares (the size most are drawn at on the 1280×720 reference screen),
// and every clip read and decoded, as the front end does on a warm-up pass.
#include <SDL.h>
#include <benchmark/benchmark.h>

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

void BM_LoadAllArtAndAudio(benchmark::State& state) {
    const std::vector<fs::path> sprites = FilesIn("sprites", ".svg");
    const std::vector<fs::path> clips = FilesIn("Audio", ".wav");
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
            SDL_AudioSpec format;
            Uint8* buffer = nullptr;
            Uint32 length = 0;
            if (SDL_LoadWAV(file.c_str(), &format, &buffer, &length) != nullptr) {
                audioBytes += length;
                SDL_FreeWAV(buffer);
            }
        }
    }
    state.counters["sprites"] = static_cast<double>(sprites.size());
    state.counters["clips"] = static_cast<double>(clips.size());
    state.counters["megapixels"] = static_cast<double>(pixels) / 1e6;
    state.counters["audio_MB"] = static_cast<double>(audioBytes) / 1e6;
}
BENCHMARK(BM_LoadAllArtAndAudio)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
