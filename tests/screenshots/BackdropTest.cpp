#include "engine/platform/sdl/Backdrop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/platform/sdl/DrawList.h"
#include "engine/platform/sdl/Painter.h"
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
    // Every command, over the background: the picture as it must look. Returns
    // the pixels shaded.
    double DrawWhole(DrawList& list) {
        const SDL_Color background = engine::ToSdlColor(kBackground);
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
        SDL_RenderClear(renderer);
        list.Play(renderer);
        return kWidth * kHeight + list.Area();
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
// panel at the back, then a sprite that moves every frame, a tower drawn after it
// that it walks behind now and then, a fill, and a counter that changes every
// twentieth frame.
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
    Quad(list, texture, {60.0f, 45.0f, 12.0f, 20.0f}, {90, 90, 255, 160});
    list.AddFill({100.0f, 5.0f, 30.0f, 10.0f}, {0, 0, 0, 170});
    Quad(list, nullptr, {130.0f, 70.0f, static_cast<float>(4 + frame / 20 % 3), 6.0f},
         {250, 250, 250, 255});
}

// Drawn with the kept back, the picture is the one drawing everything gives, frame
// after frame: while the front moves, when it passes behind a kept part, when the
// back changes, when a texture it reads is rewritten and when its pixels no longer
// matter.
TEST(Backdrop, GivesThePictureThatDrawingEverythingGives) {
    Canvas kept;
    Canvas drawn;
    Backdrop backdrop(kept.renderer, kBackground);
    DrawList frame;
    DrawList reference;
    int framesKept = 0;
    int framesCopied = 0;
    for (int f = 0; f < 160; ++f) {
        const Uint8 roadRed = f < 80 ? 200 : 120;
        std::vector<TextureWrite> writes;
        if (f == 100) {
            kept.Paint(0xFF2060A0u);
            drawn.Paint(0xFF2060A0u);
            writes.push_back({kept.texture.get(), {1, 1, 2, 2}});
        }
        RecordFrame(frame, kept.texture.get(), f, roadRed);
        RecordFrame(reference, drawn.texture.get(), f, roadRed);
        const double shaded = backdrop.Draw(frame, writes);
        const double all = drawn.DrawWhole(reference);
        framesKept += backdrop.kept() > 0 ? 1 : 0;
        if (backdrop.kept() > 0 && !backdrop.redrawn()) {
            ++framesCopied;
            EXPECT_LT(shaded, all) << "frame " << f << ": the kept back is only copied";
        }
        ASSERT_EQ(kept.Pixels(), drawn.Pixels()) << "frame " << f;
    }
    EXPECT_GE(framesKept, 130) << "the back was kept while it stayed the same";
    EXPECT_GE(framesCopied, 110) << "the kept back was seldom redrawn";
}

// Kept parts need not lead the picture: what is still after something that moves
// is kept too, while the two do not meet.
TEST(Backdrop, KeepsWhatIsStillAfterWhatMoves) {
    Canvas canvas;
    Backdrop backdrop(canvas.renderer, kBackground);
    DrawList frame;
    for (int f = 0; f < 30; ++f) {
        frame.Clear();
        Quad(frame, nullptr, {static_cast<float>(f), 0.0f, 10.0f, 10.0f}, {9, 9, 9, 255});
        Quad(frame, nullptr, {0.0f, 60.0f, kWidth, 30.0f}, {90, 9, 9, 255});
        backdrop.Draw(frame, {});
    }
    EXPECT_EQ(backdrop.kept(), 1u);
}

// A picture that stays the same is drawn once the back holds all of it, and then
// not again until something changes or a draw is required.
TEST(Backdrop, DrawsNothingWhileThePictureStaysTheSame) {
    Canvas kept;
    Canvas drawn;
    Backdrop backdrop(kept.renderer, kBackground);
    DrawList frame;
    DrawList reference;
    const auto record = [&](DrawList& list, SDL_Texture* texture, float x) {
        list.Clear();
        Quad(list, texture, {0.0f, 0.0f, kWidth, kHeight}, {255, 255, 255, 255});
        Quad(list, nullptr, {x, 40.0f, 20.0f, 20.0f}, {200, 90, 40, 200});
    };
    int skipped = 0;
    for (int f = 0; f < 120; ++f) {
        const float x = f < 100 ? 10.0f : static_cast<float>(f);
        record(frame, kept.texture.get(), x);
        record(reference, drawn.texture.get(), x);
        const double shaded = backdrop.Draw(frame, {}, f == 80);
        drawn.DrawWhole(reference);
        if (!backdrop.drawn()) {
            ++skipped;
            EXPECT_EQ(shaded, 0.0);
        }
        if (f == 0 || f >= 20) {
            EXPECT_EQ(backdrop.drawn(), f == 0 || f == 80 || f >= 100) << "frame " << f;
        }
        ASSERT_EQ(kept.Pixels(), drawn.Pixels()) << "frame " << f;
    }
    EXPECT_GE(skipped, 70);
}

// A popup opened over a kept menu joins the back as soon as it has stayed still,
// drawn into it over what it holds rather than with the whole back again; the
// first back of a run is kept within a few frames.
TEST(Backdrop, APopupStillOverAKeptBackJoinsItInPlace) {
    Canvas kept;
    Canvas drawn;
    Backdrop backdrop(kept.renderer, kBackground);
    DrawList frame;
    DrawList reference;
    const auto record = [](DrawList& list, SDL_Texture* texture, int f) {
        list.Clear();
        Quad(list, texture, {0.0f, 0.0f, kWidth, kHeight}, {255, 255, 255, 255});
        if (f >= 30) {
            Quad(list, nullptr, {0.0f, 0.0f, kWidth, kHeight}, {0, 0, 0, 128});
            Quad(list, texture, {30.0f, 10.0f, 100.0f, 50.0f}, {255, 255, 255, 230});
        }
        // A pointer moving over everything.
        Quad(list, nullptr, {static_cast<float>(f % 40), 70.0f, 10.0f, 10.0f}, {9, 9, 9, 255});
    };
    const double screen = kWidth * kHeight;
    int firstKept = -1;
    int grown = -1;
    for (int f = 0; f < 60; ++f) {
        record(frame, kept.texture.get(), f);
        record(reference, drawn.texture.get(), f);
        const std::size_t keptBefore = backdrop.kept();
        const double shaded = backdrop.Draw(frame, {});
        drawn.DrawWhole(reference);
        ASSERT_EQ(kept.Pixels(), drawn.Pixels()) << "frame " << f;
        if (firstKept < 0 && backdrop.kept() > 0) {
            firstKept = f;
        }
        if (f >= 30 && grown < 0 && backdrop.kept() > keptBefore) {
            grown = f;
            // The popup's two commands, the copy and the sprite: not a whole back.
            EXPECT_LT(shaded, 2.8 * screen) << "frame " << f;
        }
    }
    EXPECT_GE(firstKept, 0);
    EXPECT_LE(firstKept, 3);
    EXPECT_GT(grown, 30);
    EXPECT_LE(grown, 30 + 2) << "the still popup waited to join the back";
}

// A kept part that something new came to meet once, and that then stayed, is
// kept again soon, with what it held back behind it: a range circle shown over
// the map is not drawn anew for seconds.
TEST(Backdrop, APartMetOnceByWhatAppearedAndStayedIsKeptAgainSoon) {
    Canvas kept;
    Canvas drawn;
    Backdrop backdrop(kept.renderer, kBackground);
    DrawList frame;
    DrawList reference;
    const auto record = [](DrawList& list, SDL_Texture* texture, int f) {
        list.Clear();
        Quad(list, texture, {0.0f, 0.0f, kWidth, kHeight}, {255, 255, 255, 255});
        if (f >= 20) {
            Quad(list, nullptr, {30.0f, 30.0f, 40.0f, 30.0f}, {200, 40, 40, 120});
        }
        Quad(list, texture, {50.0f, 40.0f, 10.0f, 10.0f}, {255, 255, 255, 230});
        Quad(list, nullptr, {40.0f, 20.0f, 100.0f, 60.0f}, {40, 40, 200, 100});
    };
    int keptAgain = -1;
    for (int f = 0; f < 120; ++f) {
        record(frame, kept.texture.get(), f);
        record(reference, drawn.texture.get(), f);
        backdrop.Draw(frame, {});
        drawn.DrawWhole(reference);
        ASSERT_EQ(kept.Pixels(), drawn.Pixels()) << "frame " << f;
        if (f > 20 && keptAgain < 0 && backdrop.kept() == 4) {
            keptAgain = f;
        }
    }
    EXPECT_GT(keptAgain, 20);
    EXPECT_LE(keptAgain, 20 + 60) << "the part met once stayed out of the back";
}

TEST(Backdrop, KeepsNothingWhenTheWholePictureMoves) {
    Canvas canvas;
    Backdrop backdrop(canvas.renderer, kBackground);
    DrawList frame;
    for (int f = 0; f < 30; ++f) {
        frame.Clear();
        Quad(frame, nullptr, {static_cast<float>(f), 0.0f, kWidth, kHeight}, {9, 9, 9, 255});
        backdrop.Draw(frame, {});
        EXPECT_EQ(backdrop.kept(), 0u);
    }
}

}  // namespace
