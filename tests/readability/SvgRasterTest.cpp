// A picture's raster is the picture's whole canvas, edge to edge, at whatever size it is
// asked for: two pictures laid side by side (the level map's pieces) then meet without a
// seam.

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/sdl/SvgImage.h"
#include "sim/BattleSession.h"

namespace {

// White over the whole canvas, on a red shape that runs past it on every side, as the
// level map's ground shapes do.
constexpr const char* kPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720" viewBox="0 0 1280 720">)"
    R"(<rect x="-50" y="-50" width="1380" height="820" fill="#ff0000"/>)"
    R"(<rect width="1280" height="720" fill="#ffffff"/></svg>)";

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

std::uint32_t PixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch);
    return row[x];
}

TEST(SvgRaster, EveryEdgePixelIsThePictureItselfAtAnySize) {
    const sim::TemporaryFolder folder;
    const std::string file = (folder.path() / "piece.svg").string();
    std::ofstream(file) << kPicture;
    const std::unique_ptr<engine::SvgImage> picture = engine::SvgImage::Load(file);
    ASSERT_NE(picture, nullptr);

    struct Size {
        int width;
        int height;
    };
    // Whole-pixel rasters a little off the 16:9 canvas (those of an 800×600 and a
    // 1280×400 window), one exactly on it, and one of another shape, which stretches.
    for (const Size size : {Size{861, 484}, Size{724, 407}, Size{640, 360}, Size{300, 300}}) {
        SDL_Surface* raster = picture->Rasterize(size.width, size.height);
        ASSERT_NE(raster, nullptr);
        std::string faults;
        for (int y = 0; y < raster->h; ++y) {
            for (int x = 0; x < raster->w; ++x) {
                const bool onEdge = x == 0 || y == 0 || x == raster->w - 1 || y == raster->h - 1;
                if (onEdge && PixelAt(*raster, x, y) != kOpaqueWhite && faults.size() < 200) {
                    faults += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
        }
        EXPECT_TRUE(faults.empty()) << size.width << "×" << size.height
                                    << " raster, edge pixels not the picture's:" << faults;
        SDL_FreeSurface(raster);
    }
}

}  // namespace
