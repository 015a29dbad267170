// The level select's grid: rows that show for a scroll, a scroll centred on a level, and the
// keyboard's steps held to the grid's ends.
#include <gtest/gtest.h>

#include "core/level/level_grid.h"

namespace {

constexpr LevelGrid kGrid{5, 200, 170, 24};

TEST(LevelGridTest, ShowsOnlyTheRowsInTheViewport) {
    EXPECT_EQ(kGrid.Rows(100), 20);
    EXPECT_EQ(kGrid.Rows(101), 21);
    EXPECT_EQ(kGrid.Rows(0), 0);
    EXPECT_FLOAT_EQ(kGrid.ContentHeight(100), 24 + 19 * 200 + 170 + 24);
    EXPECT_FLOAT_EQ(kGrid.MaxScroll(3, 1000), 0) << "a grid shorter than its viewport";
    EXPECT_EQ(kGrid.RowOf(1), 0);
    EXPECT_EQ(kGrid.RowOf(5), 0);
    EXPECT_EQ(kGrid.RowOf(6), 1);
    EXPECT_EQ(kGrid.ColumnOf(7), 1);
    // Rows 0 ... 4 reach into a 1000-unit viewport at the top; row 5 starts at 1024.
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(kGrid.RowShows(row, 0, 1000), row <= 4) << row;
    }
    // Scrolled past row 0's lower edge (24 + 170) it no longer shows.
    EXPECT_FALSE(kGrid.RowShows(0, 195, 1000));
    EXPECT_TRUE(kGrid.RowShows(0, 193, 1000));
}

TEST(LevelGridTest, StepsAndCentringStayInRange) {
    const float max = kGrid.MaxScroll(100, 1000);
    const struct {
        ScrollStep step;
        float from, to;
    } cases[] = {
        {ScrollStep::RowDown, 0, 200},   {ScrollStep::RowUp, 100, 0},
        {ScrollStep::PageDown, 0, 800},  {ScrollStep::PageUp, 500, 0},
        {ScrollStep::Bottom, 0, max},    {ScrollStep::Top, max, 0},
        {ScrollStep::RowDown, max, max}, {ScrollStep::PageDown, max - 10, max},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ScrollAfter(kGrid, c.step, c.from, 100, 1000), c.to)
            << static_cast<int>(c.step) << " from " << c.from;
    }
    EXPECT_FLOAT_EQ(kGrid.CentredOn(1, 100, 1000), 0);
    EXPECT_FLOAT_EQ(kGrid.CentredOn(100, 100, 1000), max);
    EXPECT_FLOAT_EQ(kGrid.CentredOn(38, 100, 1000), 24 + 7 * 200 + 85 - 500);
}

}  // namespace
