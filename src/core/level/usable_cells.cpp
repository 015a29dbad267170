// The usable cells; see usable_cells.h.
#include "core/level/usable_cells.h"

#include <algorithm>
#include <cmath>

#include "core/level/play_screen.h"
#include "core/level/screen_zones.h"

namespace {

// Every cell whose tile could reach into the box lo ... hi, widened by one cell.
template <typename Visit>
void ForCellsAround(GridPoint lo, GridPoint hi, Visit visit) {
    // Rows are rowStep apart in world units while columns are one unit apart, so y is divided by
    // the step and x is used directly.
    const float rowStep = TilePosOf({0, 1}).y;
    const auto y0 = static_cast<int32_t>(std::floor(lo.y / rowStep)) - 2;
    const auto y1 = static_cast<int32_t>(std::ceil(hi.y / rowStep)) + 2;
    const auto x0 = static_cast<int32_t>(std::floor(lo.x)) - 2;
    const auto x1 = static_cast<int32_t>(std::ceil(hi.x)) + 2;
    // Clamping to the grid keeps the loops bounded by the grid's size even for a very large box.
    // Rows run from -kGridHalfRows to kGridHalfRows - 1, bottom first, and UsableCells passes that
    // order on to its callers.
    for (int32_t y = std::max(y0, -kGridHalfRows); y <= std::min(y1, kGridHalfRows - 1); ++y) {
        for (int32_t x = std::max(x0, -kGridHalfColumns); x <= std::min(x1, kGridHalfColumns - 1);
             ++x) {
            visit(GridCoord{x, y});
        }
    }
}

}  // namespace

float ShownAspect(float windowAspect) {
    // Written as a negated test so that NaN also gets the reference shape; `windowAspect <= 0`
    // would let it through.
    if (!(windowAspect > 0)) {
        return play_screen::kReferenceAspect;
    }
    return std::min(windowAspect, kWidestShownAspect);
}

float SupportedAspect(float aspect) {
    // An aspect of 0.40 is raised to 9:21 (about 0.429), and 1.78 has already been cut to 0.75.
    // Zero or less becomes the reference shape before the lower limit applies.
    return std::max(ShownAspect(aspect), kNarrowestSupportedAspect);
}

bool ScreenView::BoxOnScreen(GridPoint lo, GridPoint hi) const {
    // The half sizes are doubled because the share is of the full short side. With half sizes 4.5
    // and 8 the margin is 0.02 * 9 = 0.18 on all four sides.
    const float margin = kScreenMarginShare * 2.0f * std::min(halfWidth, halfHeight);
    return lo.x >= center.x - halfWidth + margin && hi.x <= center.x + halfWidth - margin &&
           lo.y >= center.y - halfHeight + margin && hi.y <= center.y + halfHeight - margin;
}

bool ScreenView::TileOnScreen(GridPoint position) const {
    const float hw = kTileSpriteWidth * 0.5f;
    const float hh = kTileSpriteHeight * 0.5f;
    return BoxOnScreen({position.x - hw, position.y - hh}, {position.x + hw, position.y + hh});
}

bool ScreenView::TileClearOfZones(GridPoint position) const {
    // The height divides the width just below, so a view without a positive height, such as a
    // default one, accepts no tile.
    if (!(halfHeight > 0)) {
        return false;
    }
    const float aspect = halfWidth / halfHeight;
    const float bottom = center.y - halfHeight;
    const float lo = position.y - kTileSpriteHeight * 0.5f;
    const float hi = position.y + kTileSpriteHeight * 0.5f;
    for (const screen_zones::Zone& zone : screen_zones::kZones) {
        const screen_zones::Span span = screen_zones::ViewportSpan(zone, aspect);
        // Spans are shares of the view's height counted from its bottom edge. With the centre at 0
        // and a half height of 8, a share of 0.9 lies at -8 + 0.9 * 16 = 6.4.
        const float zoneLo = bottom + span.lo * 2.0f * halfHeight;
        const float zoneHi = bottom + span.hi * 2.0f * halfHeight;
        // Only heights are compared, so a zone blocks its rows across the whole width. The
        // comparisons are strict: a tile that just touches a zone's edge is still clear.
        if (lo < zoneHi && hi > zoneLo) {
            return false;
        }
    }
    return true;
}

float ShownHalfHeight(float cameraSize, float aspect) {
    // The factor is 1 at the reference shape and wider. At half the reference aspect it is 2,
    // which doubles the height and so keeps the width unchanged.
    return cameraSize * std::max(1.0f, play_screen::kReferenceAspect / ShownAspect(aspect));
}

ScreenView ViewOf(const LevelFrame& frame, float aspect) {
    // Height and width must both come from this clamped aspect; mixing in the raw one would give a
    // view of no supported shape.
    const float shown = SupportedAspect(aspect);
    ScreenView view;
    view.center = frame.CameraCenter();
    view.halfHeight = ShownHalfHeight(frame.CameraSize(), shown);
    view.halfWidth = view.halfHeight * shown;
    return view;
}

bool IsUsableCell(const ScreenView& view, GridCoord c) {
    return IsOnGrid(c) && view.TileRests(CellCenterOf(c));
}

std::vector<GridCoord> UsableCells(const ScreenView& view) {
    std::vector<GridCoord> cells;
    const GridPoint lo{view.center.x - view.halfWidth, view.center.y - view.halfHeight};
    const GridPoint hi{view.center.x + view.halfWidth, view.center.y + view.halfHeight};
    ForCellsAround(lo, hi, [&](GridCoord c) {
        if (IsUsableCell(view, c)) {
            cells.push_back(c);
        }
    });
    return cells;
}

std::vector<GridCoord> CellsUsableOnEveryShape(const LevelFrame& frame) {
    // Starts from one shape's cells and strikes out those that fail on another. The first shape is
    // tested again in the loop, which removes nothing, and the row order survives the erasing.
    std::vector<GridCoord> cells = UsableCells(ViewOf(frame, kScreenShapes[0].aspect));
    for (const ScreenShape& shape : kScreenShapes) {
        const ScreenView view = ViewOf(frame, shape.aspect);
        std::erase_if(cells, [&](GridCoord c) { return !IsUsableCell(view, c); });
    }
    return cells;
}

std::vector<GridCoord> CellsUsableOnSomeShape(const LevelFrame& frame) {
    std::vector<GridCoord> cells;
    for (const ScreenShape& shape : kScreenShapes) {
        for (GridCoord c : UsableCells(ViewOf(frame, shape.aspect))) {
            cells.push_back(c);
        }
    }
    const auto rowOrder = [](GridCoord a, GridCoord b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    };
    // std::unique drops only neighbouring duplicates, and a cell usable on several shapes was
    // added once for each. Sorting by both y and x brings the copies together and restores the row
    // order.
    std::sort(cells.begin(), cells.end(), rowOrder);
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}
