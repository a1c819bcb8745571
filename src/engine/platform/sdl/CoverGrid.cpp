/*
 * Keeps one byte per square cell of the output. Reset sizes and empties the grid, Mark sets the
 * cells under a rectangle, and Touches looks for a set one; both go through Cells, so they round
 * alike and may report a meeting that is only near, but not miss one on the output.
 */
#include "engine/platform/sdl/CoverGrid.h"

#include <algorithm>

namespace engine {

void CoverGrid::Reset(SDL_Point size) {
    // Rounds up, so a partial cell at the edge counts: 1080 pixels give 68 rows.
    columns_ = std::max(0, (size.x + kCell - 1) / kCell);
    rows_ = std::max(0, (size.y + kCell - 1) / kCell);
    covered_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
}

CoverGrid::CellRange CoverGrid::Cells(const SDL_Rect& pixels, int margin) const {
    // An empty rectangle covers nothing, even with a margin.
    if (pixels.w <= 0 || pixels.h <= 0) {
        return {0, 0, 0, 0};
    }
    // Floor division, so that pixels left of or above the output land in no cell.
    const auto cellOf = [](int pixel) { return pixel >= 0 ? pixel / kCell : -1; };
    // Pixels 10 to 19 give left 0 and right 2, the end being excluded. A rectangle beyond the
    // output gives a range whose end is not after its start, which the loops treat as empty.
    return {std::max(0, cellOf(pixels.x) - margin), std::max(0, cellOf(pixels.y) - margin),
            std::min(columns_, cellOf(pixels.x + pixels.w - 1) + 1 + margin),
            std::min(rows_, cellOf(pixels.y + pixels.h - 1) + 1 + margin)};
}

void CoverGrid::Mark(const SDL_Rect& pixels, int margin) {
    const CellRange cells = Cells(pixels, margin);
    for (int row = cells.top; row < cells.bottom; ++row) {
        std::fill_n(covered_.begin() + row * columns_ + cells.left,
                    std::max(0, cells.right - cells.left), std::uint8_t{1});
    }
}

bool CoverGrid::Touches(const SDL_Rect& pixels) const {
    const CellRange cells = Cells(pixels, 0);
    for (int row = cells.top; row < cells.bottom; ++row) {
        for (int column = cells.left; column < cells.right; ++column) {
            if (covered_[static_cast<std::size_t>(row * columns_ + column)] != 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace engine
