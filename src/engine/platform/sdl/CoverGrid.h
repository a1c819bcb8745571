#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <vector>

namespace engine {

// Which parts of the output some rectangles cover, in square cells: a quick,
// conservative test of whether one draw's pixels may meet earlier draws'.
class CoverGrid {
public:
    static constexpr int kCell = 16;  // pixels

    // Nothing covered, over an output of this size.
    void Reset(SDL_Point size);
    // Covers the cells the rectangle meets, and `margin` cells more all round.
    void Mark(const SDL_Rect& pixels, int margin = 0);
    bool Touches(const SDL_Rect& pixels) const;

private:
    struct CellRange {
        int left, top, right, bottom;  // right and bottom excluded
    };
    CellRange Cells(const SDL_Rect& pixels, int margin) const;

    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> covered_;
};

}  // namespace engine
