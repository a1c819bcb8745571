#include "engine/platform/sdl/Backdrop.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/sdl/Painter.h"
#include "engine/platform/sdl/ScreenMapping.h"

namespace engine {

namespace {

// A kept part must save at least this share of a screen's pixels to pay for the
// copy that replaces the clear.
constexpr double kWorthKeeping = 0.25;
// A still part this share of a screen larger than the kept one is worth a redraw.
constexpr double kWorthGrowing = 0.05;

double PixelsOf(SDL_Point size) {
    return static_cast<double>(size.x) * size.y;
}

SDL_Point OutputSize(SDL_Renderer* renderer) {
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    return size;
}

}  // namespace

double Backdrop::Draw(DrawList& frame, std::span<const TextureWrite> writes, bool mustDraw) {
    const SDL_Point size = OutputSize(renderer_);
    const double screen = PixelsOf(size);
    ages_.Record(frame);
    const bool sizeChanged = size.x != targetSize_.x || size.y != targetSize_.y;
    everKept_ = everKept_ && !sizeChanged;
    if (!kept_.empty() && (sizeChanged || Overwritten(writes))) {
        kept_.Clear();
    }
    bool useKept = !kept_.empty() && Split(frame, size);
    const double chosenArea = Choose(frame, size);
    double shaded = 0.0;
    redrawn_ = false;
    if (useKept) {
        // Growing pays once the pixels a larger back would have saved reach its
        // cost: at once for a still popup over a kept menu, after a while for a
        // small thing, never for one that stays only a few frames.
        const double larger = chosenArea - keptArea_;
        wasted_ = larger > kWorthGrowing * screen ? wasted_ + larger : 0.0;
        const bool inPlace = wasted_ > 0.0 && CanGrowInPlace(frame, size);
        const double growing = inPlace ? larger : screen + chosenArea;
        if (wasted_ > 0.0 && wasted_ >= growing) {
            wasted_ = 0.0;
            shaded += Keep(frame, inPlace);
            redrawn_ = true;
        }
    } else {
        kept_.Clear();
        wasted_ = 0.0;
        if (chosenArea >= kWorthKeeping * screen && TargetFits(size)) {
            shaded += Keep(frame, false);
            redrawn_ = true;
            useKept = true;
        }
    }
    drawn_ = true;
    if (!useKept) {
        lastOnlyCopied_ = false;
        Clear();
        frame.Play(renderer_);
        return screen + frame.Area();
    }
    // The copy of an unchanged texture with nothing over it: the picture shown.
    if (!mustDraw && !redrawn_ && anew_.empty() && lastOnlyCopied_) {
        drawn_ = false;
        return 0.0;
    }
    lastOnlyCopied_ = anew_.empty();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, target_.get(), nullptr, nullptr);
    frame.Play(renderer_, anew_);
    return shaded + screen + frame.Area(anew_);
}

void Backdrop::Clear() const {
    const SDL_Point size = OutputSize(renderer_);
    const auto width = static_cast<float>(size.x);
    const auto height = static_cast<float>(size.y);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color background = ToSdlColor(background_);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer_);
    // The bars, when the window is not 16:9: thin rectangles, not a second pass
    // over the whole window.
    const SDL_FRect area = ScreenMapping::Fit(size.x, size.y).area();
    const SDL_FRect bars[] = {{0.0f, 0.0f, area.x, height},
                              {area.x + area.w, 0.0f, width - area.x - area.w, height},
                              {0.0f, 0.0f, width, area.y},
                              {0.0f, area.y + area.h, width, height - area.y - area.h}};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const SDL_FRect& bar : bars) {
        if (bar.w >= 0.5f && bar.h >= 0.5f) {
            SDL_RenderFillRectF(renderer_, &bar);
        }
    }
}

bool Backdrop::Overwritten(std::span<const TextureWrite> writes) const {
    for (const TextureWrite& write : writes) {
        if (kept_.Reads(write.texture, write.pixels)) {
            return true;
        }
    }
    return false;
}

bool Backdrop::Split(const DrawList& frame, SDL_Point size) {
    moved_.Reset(size);
    anew_.clear();
    matched_.clear();
    std::size_t next = 0;  // the kept command the frame should come to next
    for (std::size_t c = 0; c < frame.size(); ++c) {
        const SDL_Rect bounds = frame.Bounds(c);
        if (next < kept_.size() && frame.Same(c, kept_, next)) {
            if (!moved_.Touches(bounds)) {
                ++next;
                matched_.push_back(static_cast<std::uint32_t>(c));
                continue;
            }
            // Something drawn anew before it now meets it: it cannot stay behind.
            ages_.Bar(ages_.hash(c), kFramesBarredFirst, kFramesBarred);
        }
        anew_.push_back(static_cast<std::uint32_t>(c));
        moved_.Mark(bounds);
    }
    return next == kept_.size();
}

double Backdrop::Choose(const DrawList& frame, SDL_Point size) {
    moved_.Reset(size);
    chosen_.clear();
    double area = 0.0;
    const double screen = PixelsOf(size);
    for (std::size_t c = 0; c < frame.size(); ++c) {
        const SDL_Rect bounds = frame.Bounds(c);
        if (ages_.age(c) >= FramesStillFor(frame.Area(c), screen) && !moved_.Touches(bounds) &&
            !ages_.Barred(ages_.hash(c))) {
            chosen_.push_back(static_cast<std::uint32_t>(c));
            area += frame.Area(c);
        } else {
            // A margin round what changes, so that what moves on does not meet a
            // newly kept command at once.
            moved_.Mark(bounds, kMarginCells);
        }
    }
    return area;
}

int Backdrop::FramesStillFor(double area, double screen) const {
    // Until a back has been kept, every frame draws everything: a back that soon
    // breaks costs about one such frame. Then a command waits until drawing it
    // anew has cost about a screen, what a new back costs: a popup's backdrop
    // joins at once, a counter only once it has stayed a while.
    if (!everKept_) {
        return kFramesStillAtStart;
    }
    const double frames = area > 0.0 ? std::ceil(screen / area) : kFramesStill;
    return static_cast<int>(std::clamp(frames, double{kFramesStillAtStart}, double{kFramesStill}));
}

bool Backdrop::CanGrowInPlace(const DrawList& frame, SDL_Point size) {
    // Both lists are in the frame's order; walked from the end, the grid covers
    // the kept commands after the one at hand.
    moved_.Reset(size);
    auto kept = matched_.rbegin();
    for (auto c = chosen_.rbegin(); c != chosen_.rend(); ++c) {
        if (kept != matched_.rend() && *kept > *c) {
            return false;  // a kept command is no longer chosen
        }
        const SDL_Rect bounds = frame.Bounds(*c);
        if (kept != matched_.rend() && *kept == *c) {
            moved_.Mark(bounds);
            ++kept;
        } else if (moved_.Touches(bounds)) {
            return false;
        }
    }
    return kept == matched_.rend();
}

bool Backdrop::TargetFits(SDL_Point size) {
    if (target_ != nullptr && size.x == targetSize_.x && size.y == targetSize_.y) {
        return true;
    }
    target_.reset();
    targetSize_ = {0, 0};
    if (unavailable_ || size.x <= 0 || size.y <= 0) {
        return false;
    }
    SDL_Renderer* renderer = renderer_;
    if (SDL_RenderTargetSupported(renderer) == SDL_TRUE) {
        target_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    }
    if (target_ == nullptr) {
        // Everything is then drawn every frame, as it would be without the backdrop.
        Debug::LogWarning(std::string("No texture to keep the picture's back in: ") +
                          SDL_GetError());
        unavailable_ = true;
        return false;
    }
    // Copied pixel for pixel over what is below: an exact copy.
    SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target_.get(), SDL_ScaleModeNearest);
    targetSize_ = size;
    return true;
}

double Backdrop::Keep(DrawList& frame, bool inPlace) {
    everKept_ = true;
    SDL_SetRenderTarget(renderer_, target_.get());
    double shaded = 0.0;
    if (inPlace) {
        // Only what the texture lacks, over what it holds.
        added_.clear();
        std::set_difference(chosen_.begin(), chosen_.end(), matched_.begin(), matched_.end(),
                            std::back_inserter(added_));
        frame.Play(renderer_, added_);
        shaded = frame.Area(added_);
    } else {
        Clear();
        frame.Play(renderer_, chosen_);
        shaded = PixelsOf(targetSize_) + frame.Area(chosen_);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    kept_.Clear();
    for (const std::uint32_t c : chosen_) {
        kept_.Append(frame, c);
    }
    keptArea_ = frame.Area(chosen_);
    anew_.clear();
    std::size_t next = 0;
    for (std::size_t c = 0; c < frame.size(); ++c) {
        if (next < chosen_.size() && chosen_[next] == c) {
            ++next;
        } else {
            anew_.push_back(static_cast<std::uint32_t>(c));
        }
    }
    return shaded;
}

}  // namespace engine
