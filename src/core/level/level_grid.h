// The level select's grid: cells in rows of a fixed number of columns, scrolled vertically in
// canvas units (0 shows the first row at the top). Which rows a scroll shows and where a scroll
// step lands, so drawing only what shows and the keyboard's steps are one rule. Pure.
#pragma once

#include <cstdint>

struct LevelGrid {
    int32_t columns = 5;
    float pitch = 200;   // one row's height and one column's width, gap included
    float cell = 170;    // a cell's side
    float padding = 24;  // above the first row and below the last

    int32_t Rows(int32_t count) const;
    float ContentHeight(int32_t count) const;
    float MaxScroll(int32_t count, float viewport) const;
    // The row (0-based) and column of `level` (1-based).
    int32_t RowOf(int32_t level) const;
    int32_t ColumnOf(int32_t level) const;
    // The top of row `row`, measured down from the content's top.
    float RowTop(int32_t row) const { return padding + static_cast<float>(row) * pitch; }
    // Whether any of row `row` shows in a viewport `viewport` tall scrolled to `scroll`.
    bool RowShows(int32_t row, float scroll, float viewport) const;
    // A scroll that shows `level`'s row in the middle of the viewport, held in range.
    float CentredOn(int32_t level, int32_t count, float viewport) const;
};

// A step the keyboard asks for.
enum class ScrollStep { RowUp, RowDown, PageUp, PageDown, Top, Bottom };

// Where `step` takes a scroll of `scroll`, held to 0 ... the grid's end.
float ScrollAfter(const LevelGrid& grid, ScrollStep step, float scroll, int32_t count,
                  float viewport);
