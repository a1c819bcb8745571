/*
 * Reports UI text that does not fit its rectangle or stands out too little from what is painted
 * behind it. Check walks the graphics from back to front and passes each visible text to
 * FitProblem and ContrastProblem, which answer with a description or an empty string. Both measure
 * text through Fonts; the contrast test also asks PaintAt for image colours, which come from tints
 * and from SVG pictures kept by RasterOf. Without a usable font the sizes come out as zero and
 * misfits go unreported, so ready() should be asked first.
 */
#include "engine/platform/sdl/ReadabilityProbe.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/platform/sdl/CanvasLayout.h"
#include "engine/platform/sdl/FontLocator.h"
#include "engine/platform/sdl/SvgImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr const char* kFontPattern = "DejaVu Sans:bold";
// The minimum ratios of WCAG level AA, the lower one for large text.
constexpr float kNormalContrast = 4.5f;
constexpr float kLargeContrast = 3.0f;
constexpr int kLargeTextPixels = 24;
// Samples across and up the text's area; enough to average a gradient or a frame edge.
constexpr int kSamplesAcross = 12;
constexpr int kSamplesUp = 5;
// Half a pixel of rounding either way is not a misfit.
constexpr float kFitSlack = 1.0f;

// Undoes the sRGB transfer curve, because relative luminance is a weighted sum of linear light.
// Dark channels use the straight part of the curve.
float Linear(float channel) {
    return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

// The top colour is taken as plain, but the result's channels are already weighted by coverage. A
// red of 0.8 at alpha 0.5 over transparent black gives red 0.4 and alpha 0.5, so a caller that
// wants the plain colour divides by alpha. The result may serve as the bottom of the next layer as
// it is.
Color Over(Color top, Color bottom) {
    const float a = top.a;
    return {top.r * a + bottom.r * (1.0f - a), top.g * a + bottom.g * (1.0f - a),
            top.b * a + bottom.b * (1.0f - a), a + bottom.a * (1.0f - a)};
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The buffer holds exactly seven characters and the terminator, which suits channels between 0 and
// 1.
std::string Hex(Color c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)),
                  static_cast<int>(std::lround(c.b * 255)));
    return buffer;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

}  // namespace

// Measures text with the font file found at construction, opening it once per pixel size. It owns
// the opened fonts, and SDL_ttf itself only if it was the one to start it. Copying is ruled out
// because two owners would close the same fonts.
class ReadabilityProbe::Fonts {
public:
    Fonts() : file_(FindFontFile(kFontPattern)) {
        // An SDL_ttf that is already running is used as it is and left running by the destructor.
        if (TTF_WasInit() == 0 && TTF_Init() == 0) {
            initialised_ = true;
        }
    }
    ~Fonts() {
        // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
        for (auto& [size, font] : fonts_) {
            TTF_CloseFont(font);
        }
        if (initialised_) {
            TTF_Quit();
        }
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    bool ready() const { return file_.has_value() && TTF_WasInit() != 0; }

    // A failed measurement counts as width 0, which FitProblem takes as fitting.
    int WidthOf(const std::string& text, int pixelSize) {
        int width = 0;
        int height = 0;
        TTF_Font* font = Of(pixelSize);
        if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
            return 0;
        }
        return width;
    }

    // The size of the block the window draws: wrapped between words at wrapWidth.
    std::pair<int, int> BlockOf(const std::string& text, int pixelSize, int wrapWidth) {
        TTF_Font* font = Of(pixelSize);
        if (font == nullptr) {
            return {0, 0};
        }
        // The block is rendered only to learn its size, so line breaks come from SDL_ttf's own
        // wrapping; the surface is freed once its size is copied.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
            font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
        if (surface == nullptr) {
            return {0, 0};
        }
        const std::pair<int, int> size{surface->w, surface->h};
        SDL_FreeSurface(surface);
        return size;
    }

    int LineHeight(int pixelSize) {
        TTF_Font* font = Of(pixelSize);
        return font == nullptr ? pixelSize : TTF_FontLineSkip(font);
    }

private:
    TTF_Font* Of(int pixelSize) {
        if (!ready()) {
            return nullptr;
        }
        const int size = std::clamp(pixelSize, 1, 512);
        if (const auto found = fonts_.find(size); found != fonts_.end()) {
            return found->second;
        }
        // A font that fails to open is stored as null too, so the file is not tried again for that
        // size; the callers check for null.
        return fonts_.emplace(size, TTF_OpenFont(file_->c_str(), size)).first->second;
    }

    std::optional<std::filesystem::path> file_;
    std::map<int, TTF_Font*> fonts_;
    bool initialised_ = false;
};

ReadabilityProbe::ReadabilityProbe() : fonts_(std::make_unique<Fonts>()) {}

ReadabilityProbe::~ReadabilityProbe() = default;

bool ReadabilityProbe::ready() const {
    return fonts_->ready();
}

float ReadabilityProbe::ContrastRatio(Color a, Color b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Texts are judged against the graphics met earlier on the same canvas, since the list behind
// starts empty for each one. Texts are not added to that list, so a text lying over another is not
// measured against it. One text can yield two problems, one for fit and one for contrast.
std::vector<std::string> ReadabilityProbe::Check(const EventSystem& events) {
    std::vector<std::string> problems;
    for (const Canvas* canvas : events.CanvasesBackToFront()) {
        std::vector<const Graphic*> behind;
        for (const Graphic* graphic : canvas->GraphicsBackToFront()) {
            // The checks below use rectTransform() without testing it, so graphics lacking one are
            // dropped here, along with fully transparent ones.
            if (graphic->rectTransform() == nullptr || graphic->drawColor().a <= 0.0f) {
                continue;
            }
            if (const auto* text = dynamic_cast<const Text*>(graphic)) {
                const std::string& written = text->text();
                // Tags are removed before measuring, as they would otherwise add to the width; a
                // text with nothing but blanks left has nothing to judge.
                const std::string plain = WithoutColourTags(written);
                if (Words(plain).empty()) {
                    continue;
                }
                for (std::string problem :
                     {FitProblem(*text, plain), ContrastProblem(*text, plain, behind)}) {
                    if (!problem.empty()) {
                        problems.push_back("\"" + plain + "\" (" + text->gameObject().name() +
                                           "): " + problem);
                    }
                }
            } else {
                behind.push_back(graphic);
            }
        }
    }
    return problems;
}

// Looks first for a single word wider than the rectangle, which wrapping between words cannot
// cure, and then compares the height of the wrapped block. The first misfit found is returned, so
// a word that is too wide hides a problem of height.
std::string ReadabilityProbe::FitProblem(const Text& text, const std::string& plain) {
    const Rect rect = text.rectTransform()->screenRect();
    const int wrap = static_cast<int>(std::lround(rect.width));
    for (const std::string& word : Words(plain)) {
        const int width = fonts_->WidthOf(word, text.fontSize());
        if (width > rect.width + kFitSlack) {
            return "the word \"" + word + "\" is " + std::to_string(width) +
                   " px wide in a rectangle " + std::to_string(wrap) + " px wide";
        }
    }
    const int height = fonts_->BlockOf(plain, text.fontSize(), wrap).second;
    // The font's line height carries space above and below the letters; a single
    // line whose letters fit is no misfit.
    const int lines = std::max(1, height / std::max(1, fonts_->LineHeight(text.fontSize())));
    // Example: at font size 20 with a line height of 24, two lines make a block of 48. Taking off
    // the spare 4 leaves 44, which is reported in a rectangle 40 high, as the limit is 41.
    const float letters = static_cast<float>(height) -
                          static_cast<float>(fonts_->LineHeight(text.fontSize()) - text.fontSize());
    if (letters > rect.height + kFitSlack) {
        return std::to_string(lines) + " line(s) " + std::to_string(static_cast<int>(letters)) +
               " px tall in a rectangle " + std::to_string(static_cast<int>(rect.height)) +
               " px tall";
    }
    return {};
}

// Averages the background over a grid of points within the text block, then compares the text
// colour with that average. The block is taken as centred in the rectangle and no larger than it.
// An average can hide a small spot of poor contrast.
std::string ReadabilityProbe::ContrastProblem(const Text& text, const std::string& plain,
                                              const std::vector<const Graphic*>& behind) {
    const Rect rect = text.rectTransform()->screenRect();
    const auto [blockWidth, blockHeight] =
        fonts_->BlockOf(plain, text.fontSize(), static_cast<int>(std::lround(rect.width)));
    const float width = std::min(static_cast<float>(blockWidth), rect.width);
    const float height = std::min(static_cast<float>(blockHeight), rect.height);
    const Vector2 centre = rect.center();
    Color sum{0, 0, 0, 0};
    int covered = 0;
    for (int i = 0; i < kSamplesAcross; ++i) {
        for (int j = 0; j < kSamplesUp; ++j) {
            // Samples sit in the middle of their grid cells: across a block 120 wide the first
            // lies 120 * (0.5 / 12 - 0.5) = -55 from the centre, not on the edge.
            const Vector2 point{centre.x + width * ((i + 0.5f) / kSamplesAcross - 0.5f),
                                centre.y + height * ((j + 0.5f) / kSamplesUp - 0.5f)};
            Color colour = Color::clear();
            // Layers are blended in drawing order. Graphics that are not images stay in the list
            // but add no colour.
            for (const Graphic* graphic : behind) {
                if (const auto* image = dynamic_cast<const Image*>(graphic)) {
                    colour = Over(PaintAt(*image, point), colour);
                }
            }
            // What only the world shows through is not the UI's to answer for.
            if (colour.a >= 0.5f) {
                // Dividing by alpha turns the coverage-weighted result of Over back into a plain
                // colour before it is summed.
                sum = {sum.r + colour.r / colour.a, sum.g + colour.g / colour.a,
                       sum.b + colour.b / colour.a, 1.0f};
                ++covered;
            }
        }
    }
    // With no point sufficiently covered there is no background to compare with, and the average
    // below would divide by zero.
    if (covered == 0) {
        return {};
    }
    Color background{sum.r / covered, sum.g / covered, sum.b / covered, 1.0f};
    // An outlined text is read against its outline, which rims every glyph.
    if (text.outline().a > 0.0f) {
        background = Over(text.outline(), background);
    }
    // Translucent text is blended with its background first, so faded text is judged by the colour
    // it shows.
    const Color ink = Over(text.drawColor(), background);
    const float ratio = ContrastRatio(ink, background);
    const float needed = text.fontSize() >= kLargeTextPixels ? kLargeContrast : kNormalContrast;
    // The small allowance keeps rounding from failing a pair that lies right on the limit.
    if (ratio + 1e-3f >= needed) {
        return {};
    }
    char figures[64];
    std::snprintf(figures, sizeof figures, "%.2f:1", ratio);
    return "contrast " + std::string(figures) + " (" + Hex(ink) + " on " + Hex(background) +
           "), needs " + (needed > kLargeContrast ? "4.5:1" : "3:1");
}

// Gives the tinted colour an image shows at a screen point, clear where it shows nothing. The tint
// alone stands in when the image has no sprite, no SVG file is found for it or rasterizing yields
// no pixels.
Color ReadabilityProbe::PaintAt(const Image& image, Vector2 point) {
    if (!image.ContainsScreenPoint(point)) {
        return Color::clear();
    }
    Rect rect = image.rectTransform()->screenRect();
    const Color tint = image.drawColor();
    if (image.sprite().empty()) {
        return tint;
    }
    const auto file = Resources::FindFile("sprites/" + image.sprite(), {".svg"});
    if (!file) {
        return tint;  // a bitmap or a missing sprite: its tint is the best guess
    }
    const int width = std::max(1, static_cast<int>(std::lround(rect.width)));
    const int height = std::max(1, static_cast<int>(std::lround(rect.height)));
    const Raster& raster = RasterOf(file->string(), width, height);
    if (raster.pixels.empty()) {
        return tint;
    }
    // The picture may fill only part of the rectangle; the margins left beside it are clear.
    if (image.preserveAspect()) {
        rect =
            FitAspect(rect, {static_cast<float>(raster.width), static_cast<float>(raster.height)});
        if (!rect.Contains(point)) {
            return Color::clear();
        }
    }
    const int x = std::clamp(static_cast<int>((point.x - rect.x) / rect.width * raster.width), 0,
                             raster.width - 1);
    // Screen y grows upwards and pixel rows downwards, hence the flip: a point 30 up in a
    // rectangle 40 high, with 40 rows, falls in row 10. The clamp keeps a point on the far edge
    // inside the picture.
    const int y =
        std::clamp(static_cast<int>((1.0f - (point.y - rect.y) / rect.height) * raster.height), 0,
                   raster.height - 1);
    return Times(raster.pixels[static_cast<std::size_t>(y * raster.width + x)], tint);
}

// Keeps one raster per file and size, because ContrastProblem samples the same image many times. A
// file that cannot be loaded or drawn leaves an empty raster, which is kept as well, so the
// attempt is not repeated.
const ReadabilityProbe::Raster& ReadabilityProbe::RasterOf(const std::string& file, int width,
                                                           int height) {
    const auto key = std::make_pair(file, std::make_pair(width, height));
    if (const auto found = rasters_.find(key); found != rasters_.end()) {
        return found->second;
    }
    Raster raster;
    if (const auto svg = SvgImage::Load(file)) {
        if (SDL_Surface* surface = svg->Rasterize(width, height)) {
            raster.width = surface->w;
            raster.height = surface->h;
            raster.pixels.reserve(static_cast<std::size_t>(surface->w * surface->h));
            for (int y = 0; y < surface->h; ++y) {
                // Rows are stepped in bytes by the pitch, which can exceed the width times four.
                // Pixels are read as 32-bit values with alpha on top: 0x80ff0000 becomes red 255
                // with alpha 128.
                const auto* row = reinterpret_cast<const Uint32*>(
                    static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
                for (int x = 0; x < surface->w; ++x) {
                    const Uint32 p = row[x];
                    raster.pixels.push_back(Color::FromRGBA8(
                        static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                        static_cast<int>(p & 0xff), static_cast<int>(p >> 24)));
                }
            }
            SDL_FreeSurface(surface);
        }
    }
    return rasters_.emplace(key, std::move(raster)).first->second;
}

}  // namespace engine
