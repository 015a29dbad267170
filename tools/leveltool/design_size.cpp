// Design box sizes; see design_size.h.
#include "design_size.h"

#include <algorithm>
#include <cmath>

#include "core/level/grid_geometry.h"
#include "core/level/play_screen.h"

int32_t DesignSize::RowsFor(int32_t width) {
    // A level may end half a cell short of its box.
    const float extent = static_cast<float>(width) - 1.5f;
    const float size =
        std::max(extent + play_screen::kCameraWidthMargin, play_screen::kCameraMinSize);
    // The band reaches (kBoardMaxY - 0.5) * 2 * size above the camera centre, which sits
    // kCameraYOffset below the middle of the level; cell centres sit kCellCenterOffsetY higher.
    const float half = (play_screen::kBoardMaxY - 0.5f) * 2.0f * size -
                       play_screen::kCameraYOffset - kCellCenterOffsetY;
    const float rowStep = TilePosOf({0, 1}).y;
    return static_cast<int32_t>(std::floor(2.0f * half / rowStep)) + 1;
}

int32_t DesignSize::WidthFor(int32_t cells) {
    return std::clamp(3 + cells / 5, 4, 9);
}
