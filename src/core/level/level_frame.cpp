// The level's framing; see level_frame.h.
#include "core/level/level_frame.h"

#include <algorithm>
#include <cmath>

#include "core/level/play_screen.h"

// Grows one box over the slots' tile positions and leaves the framing to Around. Positions are
// cell anchors, so neither the sprite size nor the centre offset enters the box.
LevelFrame LevelFrame::Of(const std::vector<SlotData>& slots) {
    LevelFrame frame;
    if (slots.empty()) {
        return frame;
    }
    // Seeding both corners from a real slot keeps the world origin out of the box when the level
    // lies away from it.
    GridPoint lo = TilePosOf(slots[0].Coord());
    GridPoint hi = lo;
    for (const SlotData& s : slots) {
        const GridPoint p = TilePosOf(s.Coord());
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Around(lo, hi);
}

LevelFrame LevelFrame::Around(GridPoint lo, GridPoint hi) {
    LevelFrame frame;
    // Only the width drives the size; the height of the box moves the centre and nothing else.
    // Narrow levels stop at the minimum size.
    frame.size =
        std::max((hi.x - lo.x) + play_screen::kCameraWidthMargin, play_screen::kCameraMinSize);
    frame.center = {lo.x + (hi.x - lo.x) * 0.5f,
                    lo.y + (hi.y - lo.y) * 0.5f - play_screen::kCameraYOffset};
    return frame;
}

float LevelFrame::HalfWidth() const {
    return size * play_screen::kReferenceAspect;
}

// The camera centre maps to 0.5, and a point HalfWidth to its right maps to 1. Points outside the
// view give values below 0 or above 1, not clamped.
GridPoint LevelFrame::ToViewport(GridPoint world) const {
    return {(world.x - center.x) / (2.0f * HalfWidth()) + 0.5f,
            (world.y - center.y) / (2.0f * HalfHeight()) + 0.5f};
}

bool LevelFrame::InBoardBand(GridCoord c) const {
    if (!IsOnGrid(c)) {
        return false;
    }
    // Only the centre is tested, limits included, so a cell's corners may reach past the band.
    const GridPoint v = ToViewport(CellCenterOf(c));
    return v.x >= play_screen::kBoardMinX && v.x <= play_screen::kBoardMaxX &&
           v.y >= play_screen::kBoardMinY && v.y <= play_screen::kBoardMaxY;
}

bool LevelFrame::GroupFits(std::span<const GridCoord> coords) const {
    if (coords.empty()) {
        return true;
    }
    GridPoint lo = TilePosOf(coords[0]);
    GridPoint hi = lo;
    for (GridCoord c : coords) {
        const GridPoint p = TilePosOf(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Positions span one sprite less than the drawn box. Cells (0,0) and (0,1) span 0.5 by 0.5625,
    // which makes a box of 1.5 by 1.6875.
    const float width = (hi.x - lo.x) + kTileSpriteWidth;
    const float height = (hi.y - lo.y) + kTileSpriteHeight;
    return width <= play_screen::kGroupMaxWidth * 2.0f * HalfWidth() &&
           height <= play_screen::kGroupMaxHeight * 2.0f * HalfHeight();
}

std::vector<GridCoord> LevelFrame::BoardCells() const {
    std::vector<GridCoord> cells;
    // Rows and columns a little beyond the band's world box; InBoardBand decides.
    const float rowStep = TilePosOf({0, 1}).y;
    // ToViewport solved for the world point: the band's fractions go back to world coordinates.
    const float bottom = center.y + (play_screen::kBoardMinY - 0.5f) * 2.0f * HalfHeight();
    const float top = center.y + (play_screen::kBoardMaxY - 0.5f) * 2.0f * HalfHeight();
    const float left = center.x + (play_screen::kBoardMinX - 0.5f) * 2.0f * HalfWidth();
    const float right = center.x + (play_screen::kBoardMaxX - 0.5f) * 2.0f * HalfWidth();
    // Takes the centre offset off before dividing by the row distance of 0.5625: a bottom of -3
    // gives floor(-5.78) - 1 = -7.
    const auto y0 = static_cast<int32_t>(std::floor((bottom - kCellCenterOffsetY) / rowStep)) - 1;
    const auto y1 = static_cast<int32_t>(std::ceil((top - kCellCenterOffsetY) / rowStep)) + 1;
    // With the default cell width of 1 a column number is its world x; the extra column covers the
    // half-cell shift of odd rows.
    const auto x0 = static_cast<int32_t>(std::floor(left)) - 1;
    const auto x1 = static_cast<int32_t>(std::ceil(right)) + 1;
    for (int32_t y = std::max(y0, -kGridHalfRows); y <= std::min(y1, kGridHalfRows - 1); ++y) {
        for (int32_t x = std::max(x0, -kGridHalfColumns); x <= std::min(x1, kGridHalfColumns - 1);
             ++x) {
            if (InBoardBand({x, y})) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}
