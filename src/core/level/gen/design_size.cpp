// Design box sizes; see design_size.h.
#include "core/level/gen/design_size.h"

#include <algorithm>
#include <array>

#include "core/level/grid_geometry.h"
#include "core/level/play_screen.h"

namespace {

constexpr int32_t kWidestBox = 20;  // a recipe's widest box

// Worked out when compiling, so that every machine draws in the same box.
constexpr int32_t RowsOf(int32_t width) {
    // A level may end half a cell short of its box.
    const float extent = static_cast<float>(width) - 1.5f;
    const float size =
        std::max(extent + play_screen::kCameraWidthMargin, play_screen::kCameraMinSize);
    // The band reaches (kBoardMaxY - 0.5) * 2 * size above the camera centre, which sits
    // kCameraYOffset below the middle of the level; cell centres sit kCellCenterOffsetY higher.
    const float half = (play_screen::kBoardMaxY - 0.5f) * 2.0f * size -
                       play_screen::kCameraYOffset - kCellCenterOffsetY;
    const float rowStep = TilePosOf({0, 1}).y;
    const float rows = 2.0f * half / rowStep;
    // Floor, for either sign.
    const auto whole = static_cast<int32_t>(rows);
    return (static_cast<float>(whole) > rows ? whole - 1 : whole) + 1;
}

constexpr std::array<int32_t, kWidestBox + 1> kRows = [] {
    std::array<int32_t, kWidestBox + 1> rows{};
    for (int32_t w = 0; w <= kWidestBox; ++w) {
        rows[static_cast<size_t>(w)] = RowsOf(w);
    }
    return rows;
}();

}  // namespace

int32_t DesignSize::RowsFor(int32_t width) {
    return kRows[static_cast<size_t>(std::clamp(width, 0, kWidestBox))];
}

int32_t DesignSize::WidthFor(int32_t cells) {
    return std::clamp(3 + cells / 5, 4, 9);
}
