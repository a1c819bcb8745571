#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class EventSystem;
class Graphic;
class Image;
class Text;

// Reads the UI as the window would draw it, without a window: for every visible
// text it measures the text in the UI font and finds the colour drawn behind it
// (the rasterised sprites and fills under it, composited back to front). A label
// is readable when its contrast ratio reaches 4.5:1 (3:1 from 24 px up) and it
// fits its rectangle without a word broken across lines.
class ReadabilityProbe {
public:
    ReadabilityProbe();
    ~ReadabilityProbe();
    ReadabilityProbe(const ReadabilityProbe&) = delete;
    ReadabilityProbe& operator=(const ReadabilityProbe&) = delete;

    // False without the UI font: nothing can be measured.
    bool ready() const;

    // One line per unreadable text: the text, what is wrong and the figures.
    std::vector<std::string> Check(const EventSystem& events);

    // The WCAG contrast ratio of two opaque colours, from 1 to 21.
    static float ContrastRatio(Color a, Color b);

private:
    struct Raster {
        int width = 0;
        int height = 0;
        std::vector<Color> pixels;  // rows from the top, straight alpha
    };
    class Fonts;

    std::string FitProblem(const Text& text, const std::string& plain);
    std::string ContrastProblem(const Text& text, const std::string& plain,
                                const std::vector<const Graphic*>& behind);
    // The colour the graphic paints at a screen point (alpha 0 where it paints nothing).
    Color PaintAt(const Image& image, Vector2 point);
    const Raster& RasterOf(const std::string& sprite, int width, int height);

    std::unique_ptr<Fonts> fonts_;
    std::map<std::pair<std::string, std::pair<int, int>>, Raster> rasters_;
};

}  // namespace engine
