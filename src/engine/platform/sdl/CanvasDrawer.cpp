/*
 * Turns the UI canvases into painter calls. Draw walks the canvases and their graphics back to
 * front, DrawGraphic drops what cannot be seen and sets the clip, and DrawImage or DrawText does
 * the drawing. Rectangles stay in the canvases' own units until late; the painter's mapping gives
 * the scale to output pixels, so that pictures and glyphs are asked for at the size they are
 * shown. The painter's clip is the state the steps share: it is set anew for each graphic that is
 * drawn and lifted at the end.
 */
#include "engine/platform/sdl/CanvasDrawer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/sdl/CanvasLayout.h"
#include "engine/platform/sdl/ImageFill.h"
#include "engine/platform/sdl/Painter.h"
#include "engine/platform/sdl/TextRenderer.h"
#include "engine/platform/sdl/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// An outline is the text drawn in its colour this far off (reference pixels).
constexpr float kOutlinePixels = 2.0f;

// Rectangles that do not meet give a width or height of zero, not a negative one: spans 0 to 10
// and 20 to 30 give left 20 and right 10, so width 0. DrawGraphic relies on this to tell that
// nothing is visible.
Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

TextAlign Horizontal(Text::Alignment alignment) {
    switch (alignment) {
        case Text::Alignment::UpperLeft:
        case Text::Alignment::MiddleLeft:
        case Text::Alignment::LowerLeft:
            return TextAlign::Left;
        case Text::Alignment::UpperRight:
        case Text::Alignment::MiddleRight:
        case Text::Alignment::LowerRight:
            return TextAlign::Right;
        default:
            return TextAlign::Center;
    }
}

// 0 top, 0.5 middle, 1 bottom: the share of the spare height above the text.
float VerticalShare(Text::Alignment alignment) {
    switch (alignment) {
        case Text::Alignment::UpperLeft:
        case Text::Alignment::UpperCenter:
        case Text::Alignment::UpperRight:
            return 0.0f;
        case Text::Alignment::LowerLeft:
        case Text::Alignment::LowerCenter:
        case Text::Alignment::LowerRight:
            return 1.0f;
        default:
            return 0.5f;
    }
}

float HorizontalShare(TextAlign align) {
    return align == TextAlign::Left ? 0.0f : (align == TextAlign::Right ? 1.0f : 0.5f);
}

}  // namespace

void CanvasDrawer::Draw(const EventSystem& events) {
    for (const Canvas* canvas : events.CanvasesBackToFront()) {
        for (const Graphic* graphic : canvas->GraphicsBackToFront()) {
            DrawGraphic(*graphic);
        }
    }
    // Without this the mask of the last graphic would still clip whatever the painter draws next.
    painter_.ClipTo(std::nullopt);
}

// The walk starts at the parent, so a mask on the graphic's own object does not clip the graphic.
// No active mask gives an empty optional, which means unclipped; masks that do not meet give a
// rectangle without area, which hides the graphic.
std::optional<Rect> CanvasDrawer::MaskOf(const Graphic& graphic) {
    std::optional<Rect> mask;
    for (const Transform* t = graphic.transform().parent(); t != nullptr; t = t->parent()) {
        for (const RectMask2D* m : t->gameObject().GetComponents<RectMask2D>()) {
            const RectTransform* rect = m->GetComponent<RectTransform>();
            if (m->isActiveAndEnabled() && rect != nullptr) {
                mask = mask ? Intersect(*mask, rect->screenRect()) : rect->screenRect();
            }
        }
    }
    return mask;
}

void CanvasDrawer::DrawGraphic(const Graphic& graphic) {
    const RectTransform* rectTransform = graphic.rectTransform();
    if (rectTransform == nullptr || graphic.drawColor().a <= 0.0f) {
        return;
    }
    const Rect rect = rectTransform->screenRect();
    const std::optional<Rect> mask = MaskOf(graphic);
    if (mask) {
        const Rect visible = Intersect(*mask, rect);
        if (visible.width <= 0.0f || visible.height <= 0.0f) {
            return;  // scrolled out of its view
        }
    }
    // Set even when there is no mask, so that the clip of the graphic before does not carry over
    // to this one.
    painter_.ClipTo(mask);
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        DrawImage(*image, rect);
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        DrawText(*text, rect);
    }
}

// The rectangle is taken by value because keeping the sprite's aspect replaces it. An image
// without a sprite uses the white picture, so its draw colour alone shows.
void CanvasDrawer::DrawImage(const Image& image, Rect rect) {
    TextureRegion picture = textures_.white();
    if (!image.sprite().empty()) {
        if (image.preserveAspect()) {
            rect = FitAspect(rect, textures_.SpriteSize(image.sprite()));
        }
        // The sprite is asked for at its size in output pixels: a rectangle 100 wide at scale 1.5
        // asks for 150.
        const float scale = painter_.mapping().scale;
        picture = textures_.Get(image.sprite(), {rect.width * scale, rect.height * scale});
    }
    if (image.fillAmount() >= 1.0f) {
        painter_.DrawImage(picture, rect, image.drawColor());
        return;
    }
    const std::vector<FillPoint> outline =
        FilledOutline(rect, image.fillMethod(), image.fillAmount());
    const SDL_Color color = ToSdlColor(image.drawColor());
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(outline.size());
    for (const FillPoint& point : outline) {
        vertices.push_back(painter_.Vertex(point.position, color, picture.Uv(point.uv)));
    }
    std::vector<int> indices;
    // A fan from the first point: five points give (0,1,2), (0,2,3) and (0,3,4), and fewer than
    // three give no triangle. It matches the outline only while every point can be joined to the
    // first by a straight line inside it.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    painter_.DrawTriangles(picture.texture, vertices, indices);
}

void CanvasDrawer::DrawText(const Text& text, const Rect& rect) {
    const float scale = painter_.mapping().scale;
    const TextAlign align = Horizontal(text.alignment());
    // Most labels carry no markup; they are drawn without a copy of their text.
    const std::string& written = text.text();
    // A cheap test that may say yes to a label that merely contains the word; that costs a copy,
    // and the text comes out the same.
    const bool marked = written.find("color") != std::string::npos;
    const std::string plain = marked ? WithoutColourTags(written) : std::string();
    const TextBlock* block = text_.Render(marked ? plain : written,
                                          static_cast<int>(std::lround(text.fontSize() * scale)),
                                          static_cast<int>(std::lround(rect.width * scale)), align);
    if (block == nullptr) {
        return;
    }
    const SDL_FRect area = painter_.mapping().ToPixels(rect);
    // Whole pixels keep the glyphs as sharp as they were rendered.
    const float left = std::round(area.x + (area.w - block->width) * HorizontalShare(align));
    // The spare height is shared out by the alignment: a block 30 high in an area 40 high starts 5
    // pixels down when centred. A block taller than its area makes the spare height negative, so a
    // centred one sticks out equally at both ends.
    const float top =
        std::round(area.y + (area.h - block->height) * VerticalShare(text.alignment()));
    const SDL_FRect pixels{left, top, static_cast<float>(block->width),
                           static_cast<float>(block->height)};
    // The outline's offset is whole pixels and at least one, so it does not vanish in a small
    // window: scale 1.5 gives 3, and scale 0.2 rounds to 0 and is raised to 1.
    painter_.DrawOutlined(block->image, pixels, text.drawColor(), text.outline(),
                          std::max(1.0f, std::round(kOutlinePixels * scale)));
}

}  // namespace engine
