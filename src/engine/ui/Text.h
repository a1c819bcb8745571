#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A line or block of UI text laid out inside the rectangle.
class Text : public Graphic {
public:
    enum class Alignment : std::int32_t {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // In canvas pixels.
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { alignment_ = alignment; }
    // Drawn around the glyphs so light text reads on any picture; clear for none.
    Color outline() const { return outline_; }
    void SetOutline(Color outline) { outline_ = outline; }

private:
    std::string text_;
    int fontSize_ = 24;
    Alignment alignment_ = Alignment::MiddleCenter;
    Color outline_ = Color::clear();
};

}  // namespace engine
