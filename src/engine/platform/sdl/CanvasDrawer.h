#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class EventSystem;
class Graphic;
class Image;
class Painter;
class Text;
class TextRenderer;
class TextureCache;

// Draws the screen canvases over the world: root canvases by sorting order, each
// canvas's graphics back to front, clipped by the RectMask2D above them. Images
// (sprite or plain colour, whole or filled in part) and texts are drawn in their
// colour times their button tint.
class CanvasDrawer {
public:
    CanvasDrawer(Painter& painter, TextureCache& textures, TextRenderer& text)
        : painter_(painter), textures_(textures), text_(text) {}

    void Draw(const EventSystem& events);

private:
    void DrawGraphic(const Graphic& graphic);
    void DrawImage(const Image& image, Rect rect);
    void DrawText(const Text& text, const Rect& rect);
    // The intersection of the active masks above the graphic, if any.
    static std::optional<Rect> MaskOf(const Graphic& graphic);

    Painter& painter_;
    TextureCache& textures_;
    TextRenderer& text_;
};

}  // namespace engine
