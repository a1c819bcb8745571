#include "engine/platform/sdl/Backdrop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/platform/sdl/DrawList.h"
#include "engine/platform/sdl/SdlHandles.h"
#include "engine/platform/sdl/TriangleClip.h"

namespace {

using engine::Backdrop;
using engine::DrawList;
using engine::TextureWrite;

constexpr int kWidth = 160;
constexpr int kHeight = 90;
constexpr engine::Color kBackground{0.1f, 0.2f, 0.3f, 1.0f};

// A renderer drawing into a surface, with a 4×4 texture of its own.
struct Canvas {
    Canvas()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4,
                                    4)) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        Paint(0x80C08040u);
    }
    ~Canvas() {
        texture.reset();
        SDL_DestroyRenderer(renderer);
    }
    void Paint(Uint32 argb) {
        const std::vector<Uint32> pixels(16, argb);
        SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), 4 * 4);
    }
    std::vector<Uint32> Pixels() const {
        const auto* first = static_cast<const Uint32*>(surface->pixels);
        return {first, first + kWidth * kHeight};
    }

    engine::SurfacePtr surface;
    SDL_Renderer* renderer;
    engine::TexturePtr texture;
};

void Quad(DrawList& list, SDL_Texture* texture, SDL_FRect r, SDL_Color color) {
    const SDL_Vertex corners[] = {{{r.x, r.y}, color, {0.0f, 0.0f}},
                                  {{r.x + r.w, r.y}, color, {1.0f, 0.0f}},
                                  {{r.x + r.w, r.y + r.h}, color, {1.0f, 1.0f}},
                                  {{r.x, r.y + r.h}, color, {0.0f, 1.0f}}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    list.AddTriangles(texture, corners, indices,
                      engine::TriangleClip(
                          {0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight)}));
}

// A battle in small: a translucent textured ground, a road strip and a masked
// panel at the back, then a sprite that moves every frame and a fill.
void RecordFrame(DrawList& list, SDL_Texture* texture, int frame, Uint8 roadRed) {
    list.Clear();
    list.AddClip({0, 0, kWidth, kHeight});
    Quad(list, texture, {0.0f, 0.0f, kWidth, kHeight}, {255, 255, 255, 255});
    Quad(list, nullptr, {10.0f, 40.0f, 140.0f, 12.0f}, {roadRed, 90, 40, 200});
    list.AddClip({20, 10, 50, 20});
    Quad(list, texture, {0.0f, 0.0f, 100.0f, 40.0f}, {40, 200, 90, 128});
    list.AddClip({0, 0, kWidth, kHeight});
    Quad(list, texture, {static_cast<float>(frame % 120) - 10.0f, 30.0f, 24.5f, 24.5f},
         {255, 255, 255, 220});
    list.AddFill({100.0f, 5.0f, 30.0f, 10.0f}, {0, 0, 0, 170});
}

// Drawn with the kept back, the picture is the one drawing everything gives, frame
// after frame: while the front moves, when the back changes, when a texture it
// reads is rewritten and when its pixels no longer matter.
TEST(Backdrop, GivesThePictureThatDrawingEverythingGives) {
    Canvas kept;
    Canvas drawn;
    Backdrop backdrop(kept.renderer, kBackground);
    Backdrop everything(drawn.renderer, kBackground);
    DrawList frame;
    DrawList previous;
    DrawList reference;
    const DrawList nothing;
    int framesKept = 0;
    std::size_t keptBefore = 0;
    for (int f = 0; f < 80; ++f) {
        const Uint8 roadRed = f < 40 ? 200 : 120;
        std::vector<TextureWrite> writes;
        if (f == 50) {
            kept.Paint(0xFF2060A0u);
            drawn.Paint(0xFF2060A0u);
            writes.push_back({kept.texture.get(), {1, 1, 2, 2}});
        }
        RecordFrame(frame, kept.texture.get(), f, roadRed);
        RecordFrame(reference, drawn.texture.get(), f, roadRed);
        const double shaded = backdrop.Draw(frame, previous, writes);
        const double all = everything.Draw(reference, nothing, {});
        framesKept += backdrop.kept() > 0 ? 1 : 0;
        if (backdrop.kept() > 0 && backdrop.kept() == keptBefore) {
            EXPECT_LT(shaded, all) << "frame " << f << ": the kept back is only copied";
        }
        keptBefore = backdrop.kept();
        ASSERT_EQ(kept.Pixels(), drawn.Pixels()) << "frame " << f;
        std::swap(frame, previous);
    }
    EXPECT_GE(framesKept, 70) << "the back was kept while it stayed the same";
}

TEST(Backdrop, KeepsNothingWhenTheWholePictureMoves) {
    Canvas canvas;
    Backdrop backdrop(canvas.renderer, kBackground);
    DrawList frame;
    DrawList previous;
    for (int f = 0; f < 5; ++f) {
        frame.Clear();
        Quad(frame, nullptr, {static_cast<float>(f), 0.0f, kWidth, kHeight}, {9, 9, 9, 255});
        backdrop.Draw(frame, previous, {});
        EXPECT_EQ(backdrop.kept(), 0u);
        std::swap(frame, previous);
    }
}

}  // namespace
