// The design box a level is drawn in: a width from the recipe or its size, and the most rows
// that the board band holds at the view such a width gives (the band is the tighter limit).
#pragma once

#include <cstdint>

class DesignSize {
public:
    // Rows whose cell centres fit the band when the level's x extent is width - 1.
    static int32_t RowsFor(int32_t width);
    // The width for `cells` cells of content, clamped to 4 ... 9.
    static int32_t WidthFor(int32_t cells);
};
