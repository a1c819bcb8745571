/*
 * Text and rectangle helpers that work on their arguments alone: one strips colour tags from a
 * label, the other fits a sprite's shape into a rectangle.
 */
#include "engine/platform/sdl/CanvasLayout.h"

#include <algorithm>

namespace engine {

std::string WithoutColourTags(const std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const bool opening = text.compare(at, 7, "<color=") == 0;
        const bool closing = text.compare(at, 8, "</color>") == 0;
        // A tag that never closes finds no end and is copied as ordinary text, character by
        // character.
        const std::size_t end = opening || closing ? text.find('>', at) : std::string::npos;
        if (end == std::string::npos) {
            plain += text[at++];
        } else {
            at = end + 1;
        }
    }
    return plain;
}

Rect FitAspect(const Rect& rect, Vector2 spriteSize) {
    // A sprite without a size has no shape to keep, and dividing by it would fail.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f) {
        return rect;
    }
    // The tighter side decides: a 20 by 20 sprite in 100 by 50 gets scale 2.5, so 50 by 50.
    const float scale = std::min(rect.width / spriteSize.x, rect.height / spriteSize.y);
    const Vector2 size = spriteSize * scale;
    const Vector2 centre = rect.center();
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace engine
