/*
 * Shows the median and 99th-percentile frame times as one line of text on a translucent black box.
 * The wording is rebuilt at intervals and kept between draws, while TextRenderer turns it into an
 * image and Painter puts it on screen.
 */
#include "engine/platform/sdl/StatsOverlay.h"

#include <cmath>
#include <cstdio>

#include "engine/platform/sdl/FrameStats.h"
#include "engine/platform/sdl/Painter.h"
#include "engine/platform/sdl/TextRenderer.h"

namespace engine {

namespace {
constexpr float kFontSize = 18.0f;
constexpr float kMargin = 8.0f;
}  // namespace

void StatsOverlay::Draw(const FrameStats& recent) {
    if (!visible_) {
        return;
    }
    // Counts visible draws only: set to 30, it reaches 0 on the thirtieth draw after a refresh. An
    // empty line forces the first refresh.
    if (--framesToRefresh_ <= 0 || line_.empty()) {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, "frame %.2f ms median, %.2f ms p99 (%zu frames)",
                      static_cast<double>(recent.Median()),
                      static_cast<double>(recent.Percentile(99.0f)), recent.count());
        line_ = buffer;
        framesToRefresh_ = kFramesPerRefresh;
    }
    const ScreenMapping& mapping = painter_.mapping();
    const TextBlock* block = text_.Render(
        line_, static_cast<int>(std::lround(kFontSize * mapping.scale)), 0, TextAlign::Left);
    if (block == nullptr) {
        return;
    }
    const SDL_FRect area = mapping.area();
    const float margin = std::round(kMargin * mapping.scale);
    const SDL_FRect text{area.x + 2.0f * margin, area.y + 2.0f * margin,
                         static_cast<float>(block->width), static_cast<float>(block->height)};
    // The box starts one margin before the text and is two margins larger, leaving an equal rim on
    // all sides.
    const SDL_FRect backdrop{area.x + margin, area.y + margin, text.w + 2.0f * margin,
                             text.h + 2.0f * margin};
    painter_.FillRect(backdrop, Color{0.0f, 0.0f, 0.0f, 0.67f});
    painter_.DrawImage(block->image, text, Color::white());
}

}  // namespace engine
