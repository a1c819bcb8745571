/*
 * Turns strings into atlas images through two caches: fonts by pixel size, and finished blocks by
 * text, size, wrap width and alignment. Render stamps a block with the current frame number;
 * EndFrame releases the blocks whose stamp is too old and then advances the number. EndFrame
 * therefore belongs once per frame, after the last use of the pointers Render returned.
 */
#include "engine/platform/sdl/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/sdl/FontLocator.h"

namespace engine {

namespace {

constexpr const char* kFontPattern = "DejaVu Sans:bold";
// A block not drawn for this many frames is released.
constexpr std::uint64_t kUnusedFramesKept = 30;
constexpr int kLargestFont = 512;

int WrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

// Fonts must be closed before TTF_Quit, so a TextRenderer has to be destroyed before the
// SdlSession.
void TextRenderer::FontDeleter::operator()(_TTF_Font* font) const {
    TTF_CloseFont(font);
}

TextRenderer::TextRenderer(TextureAtlas& atlas)
    : atlas_(atlas), fontFile_(FindFontFile(kFontPattern)) {
    if (!fontFile_) {
        Debug::LogError(std::string("No font found for \"") + kFontPattern +
                        "\"; texts are not drawn (install fonts-dejavu-core)");
    }
}

TextRenderer::~TextRenderer() = default;

// Needs fontFile_ to be set, which Render checks first. A font that fails to open is stored as
// null, so each size is tried and logged once.
_TTF_Font* TextRenderer::FontOfSize(int pixelSize) {
    if (const auto found = fonts_.find(pixelSize); found != fonts_.end()) {
        return found->second.get();
    }
    FontPtr font(TTF_OpenFont(fontFile_->c_str(), pixelSize));
    if (font == nullptr) {
        Debug::LogError("Could not open the font " + fontFile_->string() + ": " + TTF_GetError());
    }
    return fonts_.emplace(pixelSize, std::move(font)).first->second.get();
}

const TextBlock* TextRenderer::Render(const std::string& text, int pixelSize, int wrapWidth,
                                      TextAlign align) {
    if (text.empty() || !fontFile_) {
        return nullptr;
    }
    // Limits are applied before the lookup, so sizes 600 and 512 share one entry. A negative wrap
    // width would become a huge number in the cast to Uint32.
    Key key{text, std::clamp(pixelSize, 1, kLargestFont), std::max(wrapWidth, 0), align};
    if (const auto found = blocks_.find(key); found != blocks_.end()) {
        found->second.lastUsed = frame_;
        return found->second.block.image.texture != nullptr ? &found->second.block : nullptr;
    }
    Entry entry;
    entry.lastUsed = frame_;
    if (TTF_Font* font = FontOfSize(key.pixelSize)) {
        // Alignment is a setting of the font, which blocks of the same size share, so it is set
        // before each rendering.
        TTF_SetFontWrappedAlign(font, WrappedAlign(align));
        const SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(
            font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(key.wrapWidth)));
        if (surface != nullptr) {
            entry.slot = atlas_.Add(surface.get(), TextureAtlas::Lifetime::Released);
            entry.block = {entry.slot.region, surface->w, surface->h};
            atlasFull_ = atlasFull_ || entry.slot.page < 0;
        } else {
            Debug::LogError(std::string("Could not render a text: ") + TTF_GetError());
        }
    }
    // A failure is kept as an empty entry, so it is neither retried nor logged each frame.
    const Entry& stored = blocks_.emplace(std::move(key), std::move(entry)).first->second;
    // Map entries do not move when others are added, so this pointer survives further Render
    // calls.
    return stored.block.image.texture != nullptr ? &stored.block : nullptr;
}

void TextRenderer::EndFrame() {
    const std::uint64_t kept = std::exchange(atlasFull_, false) ? 0 : kUnusedFramesKept;
    std::erase_if(blocks_, [&](const auto& item) {
        // Normally, at frame 100 a block last used in frame 70 stays and one from frame 69 goes.
        // After a shortage only blocks used in this very frame stay.
        if (frame_ - item.second.lastUsed <= kept) {
            return false;
        }
        if (item.second.block.image.texture != nullptr) {
            atlas_.Release(item.second.slot);
        }
        return true;
    });
    ++frame_;
}

}  // namespace engine
