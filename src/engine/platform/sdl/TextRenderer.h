#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/sdl/TextureAtlas.h"

struct _TTF_Font;

namespace engine {

enum class TextAlign { Left, Center, Right };

// A rendered block of text: white glyphs on transparent pixels, to be drawn one
// texture pixel to one output pixel in the colour of the vertices.
struct TextBlock {
    TextureRegion image;
    int width = 0;
    int height = 0;
};

// Text in the UI font (DejaVu Sans Bold, found through fontconfig), UTF-8. Each
// block is rendered once into the atlas and reused while it is drawn; blocks left
// undrawn for a while are released, so text that changes every frame (a timer)
// does not pile up.
class TextRenderer {
public:
    explicit TextRenderer(TextureAtlas& atlas);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Lines longer than wrapWidth pixels break between words (0: only at '\n').
    // Null for empty text or without a font. Valid until EndFrame.
    const TextBlock* Render(const std::string& text, int pixelSize, int wrapWidth, TextAlign align);
    void EndFrame();

private:
    struct FontDeleter {
        void operator()(_TTF_Font* font) const;
    };
    using FontPtr = std::unique_ptr<_TTF_Font, FontDeleter>;
    struct Key {
        std::string text;
        int pixelSize;
        int wrapWidth;
        TextAlign align;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        TextureAtlas::Slot slot;
        TextBlock block;
        std::uint64_t lastUsed = 0;
    };

    _TTF_Font* FontOfSize(int pixelSize);

    TextureAtlas& atlas_;
    std::optional<std::filesystem::path> fontFile_;
    std::map<int, FontPtr> fonts_;
    std::map<Key, Entry> blocks_;
    std::uint64_t frame_ = 0;
    // A block found no room in the atlas this frame: the undrawn blocks go at once.
    bool atlasFull_ = false;
};

}  // namespace engine
