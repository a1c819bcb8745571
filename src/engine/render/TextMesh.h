#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// Text drawn in the world with its object (damage numbers, names over heads). It
// sits at the transform's world position and scales with its lossy scale, but never
// mirrors or turns, so it always reads left to right. An empty text draws nothing.
class TextMesh : public Renderer {
public:
    // Which point of the text block sits at the object's origin.
    enum class Anchor : std::int32_t {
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
    // How lines of different widths line up within the block ("\n" breaks lines).
    enum class Alignment : std::int32_t { Left, Center, Right };

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Drawn round the letters, so that the text reads on any ground; clear for none.
    Color outline() const { return outline_; }
    void SetOutline(Color outline) { outline_ = outline; }

    // Height of one line in world units, before the transform's scale.
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float size) { characterSize_ = size; }

    Anchor anchor() const { return anchor_; }
    void SetAnchor(Anchor anchor) { anchor_ = anchor; }
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { alignment_ = alignment; }

private:
    std::string text_;
    Color color_ = Color::white();
    Color outline_ = Color::clear();
    float characterSize_ = 0.4f;
    Anchor anchor_ = Anchor::MiddleCenter;
    Alignment alignment_ = Alignment::Center;
};

}  // namespace engine
