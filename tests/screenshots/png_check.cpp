// Checks pixels of a screenshot, so that a test can prove a screen was drawn:
//
//   velmora_png_check FILE [--not-flat] [--colour-at X,Y,RRGGBB[,TOLERANCE]]...
//                          [--text-in X,Y,W,H]...
//                          [--colour-in X,Y,W,H,RRGGBB[,TOLERANCE]]...
//
// Coordinates are image pixels, origin top-left. Exit status 0 when every check
// holds; 1 with one line per failed check; 2 for a bad command line.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Loads one image, runs the checks named on the command line against it and turns their outcome
// into an exit status. The image is first converted to a fixed four-byte layout, which the pixel
// reads depend on, and a borrowed view of it goes to each check. A check parses its own
// comma-separated argument and answers with a message, where an empty string means it held. A
// failed check doesn't stop the run, so one call reports them all, but a bad option ends it at
// once.
struct Pixel {
    int r, g, b;
};

// A view that borrows the surface: it frees nothing, so the surface must outlive it. The surface
// must already be RGBA32, since at() reads bytes without looking at the format.
class Picture {
public:
    explicit Picture(SDL_Surface* surface) : surface_(surface) {}
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // No bounds check here: callers keep x in 0..width-1 and y in 0..height-1.
    Pixel at(int x, int y) const {
        // Rows are stepped by pitch, in bytes, because a row may be padded beyond width * 4.
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint8* p = row + x * 4;  // RGBA32: bytes r, g, b, a in memory
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* surface_;
};

// An empty part between commas is kept, but one after a final comma is not: "1,,2" gives three
// parts, "1,2," gives two, and empty text gives none.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        parts.push_back(part);
    }
    return parts;
}

// atoi turns a part that isn't a number into 0 without complaint, so "10,x,5,5" reads as 10, 0, 5,
// 5.
std::vector<int> Numbers(const std::string& text) {
    std::vector<int> numbers;
    for (const std::string& part : Split(text)) {
        numbers.push_back(std::atoi(part.c_str()));
    }
    return numbers;
}

// Each channel is compared by itself and the limit is inclusive: with tolerance 24, a red of 231
// still matches 255, and 230 does not.
bool Near(Pixel got, Pixel want, int tolerance) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

// Fails when more than 99% of the picture is its most common colour.
std::string CheckNotFlat(const Picture& picture) {
    std::map<long, long> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Pixel p = picture.at(x, y);
            // Packs the channels into one key, 0xRRGGBB; alpha plays no part.
            ++counts[(p.r << 16) | (p.g << 8) | p.b];
        }
    }
    long most = 0;
    for (const auto& [colour, count] : counts) {
        most = std::max(most, count);
    }
    const long total = static_cast<long>(picture.width()) * picture.height();
    // Whole-number form of most / total > 99%. Exactly 99% still passes: at 1280×720, 912384 equal
    // pixels hold and 912385 fail.
    if (most * 100 > total * 99) {
        return "the picture is one flat colour (" + std::to_string(most * 100 / total) + "% alike)";
    }
    return {};
}

std::string CheckColourAt(const Picture& picture, const std::string& check) {
    const std::vector<std::string> parts = Split(check);
    // The colour must be six characters long, with no leading '#'.
    if (parts.size() < 3 || parts.size() > 4 || parts[2].size() != 6) {
        return "bad --colour-at '" + check + "'";
    }
    const int x = std::atoi(parts[0].c_str());
    const int y = std::atoi(parts[1].c_str());
    const long rgb = std::strtol(parts[2].c_str(), nullptr, 16);
    const int tolerance = parts.size() == 4 ? std::atoi(parts[3].c_str()) : 24;
    // Must come before at(), which would read outside the pixels.
    if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) {
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) +
               ") is outside the picture";
    }
    // Takes the channels from the top byte down: ff8000 becomes 255, 128, 0.
    const Pixel want{static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                     static_cast<int>(rgb & 0xFF)};
    const Pixel got = picture.at(x, y);
    if (!Near(got, want, tolerance)) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "pixel (%d, %d) is %02x%02x%02x, expected %02x%02x%02x ±%d", x, y, got.r,
                      got.g, got.b, want.r, want.g, want.b, tolerance);
        return line;
    }
    return {};
}

// Some of a sprite's own colour somewhere in a box: the sprite is drawn there,
// wherever its animation has moved it within the box.
std::string CheckColourIn(const Picture& picture, const std::string& check) {
    // A fixed number of pixels, whatever the size of the box.
    constexpr long kEnough = 20;
    const std::vector<std::string> parts = Split(check);
    if (parts.size() < 5 || parts.size() > 6 || parts[4].size() != 6) {
        return "bad --colour-in '" + check + "'";
    }
    const std::vector<int> box =
        Numbers(parts[0] + "," + parts[1] + "," + parts[2] + "," + parts[3]);
    const long rgb = std::strtol(parts[4].c_str(), nullptr, 16);
    const Pixel want{static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                     static_cast<int>(rgb & 0xFF)};
    const int tolerance = parts.size() == 6 ? std::atoi(parts[5].c_str()) : 24;
    long found = 0;
    // The box is cut to the picture, so one partly outside counts only what is inside, and one
    // wholly outside finds nothing and fails.
    for (int y = std::max(0, box[1]); y < std::min(picture.height(), box[1] + box[3]); ++y) {
        for (int x = std::max(0, box[0]); x < std::min(picture.width(), box[0] + box[2]); ++x) {
            found += Near(picture.at(x, y), want, tolerance) ? 1 : 0;
        }
    }
    if (found < kEnough) {
        return "too little " + parts[4] + " in " + check + " (" + std::to_string(found) +
               " pixels, " + std::to_string(kEnough) + " wanted)";
    }
    return {};
}

// Light glyphs on a darker ground: some pixels near white, and most not.
std::string CheckTextIn(const Picture& picture, const std::string& check) {
    const std::vector<int> box = Numbers(check);
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
        return "bad --text-in '" + check + "'";
    }
    long light = 0;
    long total = 0;
    for (int y = std::max(0, box[1]); y < std::min(picture.height(), box[1] + box[3]); ++y) {
        for (int x = std::max(0, box[0]); x < std::min(picture.width(), box[0] + box[2]); ++x) {
            const Pixel p = picture.at(x, y);
            // The darkest channel decides, so a pixel is light only if all three reach 200; pure
            // yellow, with blue 0, is not.
            light += std::min({p.r, p.g, p.b}) >= 200 ? 1 : 0;
            ++total;
        }
    }
    // Light pixels must make up 1% to 50% of those counted, both ends included: for a 100×20 box,
    // 20 to 1000 of 2000. A total of 0 means the box misses the picture.
    if (total == 0 || light * 100 < total || light * 2 > total) {
        return "no text in " + check + " (" + std::to_string(light) + " light pixels of " +
               std::to_string(total) + ")";
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: velmora_png_check FILE [checks...]\n");
        return 2;
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(argv[1]),
                                                                          &SDL_FreeSurface);
    if (loaded == nullptr) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    // Files load in differing pixel formats; RGBA32 is r, g, b, a in memory on either byte order,
    // as at() needs.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (rgba == nullptr) {
        std::fprintf(stderr, "cannot convert %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    const Picture picture(rgba.get());
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        std::string failure;
        if (option == "--not-flat") {
            failure = CheckNotFlat(picture);
        } else if ((option == "--colour-at" || option == "--text-in" || option == "--colour-in") &&
                   i + 1 < argc) {
            // Steps past the option's value so that the loop doesn't take it for an option.
            const std::string check = argv[++i];
            failure = option == "--colour-at"   ? CheckColourAt(picture, check)
                      : option == "--colour-in" ? CheckColourIn(picture, check)
                                                : CheckTextIn(picture, check);
        } else {
            // An option that lacks its value, being last on the line, also ends here.
            std::fprintf(stderr, "unknown check '%s'\n", option.c_str());
            return 2;
        }
        if (!failure.empty()) {
            std::fprintf(stderr, "%s: %s\n", argv[1], failure.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
