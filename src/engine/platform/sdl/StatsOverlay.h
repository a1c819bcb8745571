#pragma once

#include <string>

namespace engine {

class FrameStats;
class Painter;
class TextRenderer;

// The frame-time read-out that F3 shows and hides in the game area's top-left
// corner: the median and 99th percentile of the last frames.
class StatsOverlay {
public:
    StatsOverlay(Painter& painter, TextRenderer& text) : painter_(painter), text_(text) {}

    void Toggle() { visible_ = !visible_; }
    bool visible() const { return visible_; }
    void Draw(const FrameStats& recent);

private:
    // The figures change every frame; re-rendering them twice a second keeps them
    // readable and cheap.
    static constexpr int kFramesPerRefresh = 30;

    Painter& painter_;
    TextRenderer& text_;
    bool visible_ = false;
    std::string line_;
    int framesToRefresh_ = 0;
};

}  // namespace engine
