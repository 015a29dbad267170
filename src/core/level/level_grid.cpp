#include "core/level/level_grid.h"

#include <algorithm>

int32_t LevelGrid::Rows(int32_t count) const {
    return count <= 0 || columns <= 0 ? 0 : (count + columns - 1) / columns;
}

float LevelGrid::ContentHeight(int32_t count) const {
    const int32_t rows = Rows(count);
    return rows == 0 ? 0 : 2 * padding + static_cast<float>(rows - 1) * pitch + cell;
}

float LevelGrid::MaxScroll(int32_t count, float viewport) const {
    return std::max(0.0f, ContentHeight(count) - viewport);
}

int32_t LevelGrid::RowOf(int32_t level) const {
    return columns <= 0 ? 0 : std::max(level - 1, 0) / columns;
}

int32_t LevelGrid::ColumnOf(int32_t level) const {
    return columns <= 0 ? 0 : std::max(level - 1, 0) % columns;
}

bool LevelGrid::RowShows(int32_t row, float scroll, float viewport) const {
    const float top = RowTop(row);
    return top + cell > scroll && top < scroll + viewport;
}

float LevelGrid::CentredOn(int32_t level, int32_t count, float viewport) const {
    const float middle = RowTop(RowOf(level)) + cell / 2;
    return std::clamp(middle - viewport / 2, 0.0f, MaxScroll(count, viewport));
}

namespace {

// What each step does, in the order of ScrollStep: rows and pages to move, or an end to jump to.
struct StepRule {
    float rows;
    float pages;
    int end;  // -1 the top, 1 the bottom, 0 neither
};
constexpr StepRule kStepRules[] = {{-1, 0, 0}, {1, 0, 0},  {0, -1, 0},
                                   {0, 1, 0},  {0, 0, -1}, {0, 0, 1}};

}  // namespace

float ScrollAfter(const LevelGrid& grid, ScrollStep step, float scroll, int32_t count,
                  float viewport) {
    const StepRule& rule = kStepRules[static_cast<int>(step)];
    const float bottom = grid.MaxScroll(count, viewport);
    if (rule.end != 0) {
        return rule.end < 0 ? 0.0f : bottom;
    }
    // A page keeps one row of the last page in view, so the eye has a place to land.
    const float page = std::max(grid.pitch, viewport - grid.pitch);
    return std::clamp(scroll + rule.rows * grid.pitch + rule.pages * page, 0.0f, bottom);
}
