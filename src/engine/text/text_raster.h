// Drawing fitted text: glyphs placed in the order they show (right-to-left runs reversed
// line by line) and rasterised white, with coverage as alpha, so a tint colours it; colour
// emoji keep their colours.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/text_fit.h"

namespace engine::text {

enum class LineAlign { Left, Center, Right };

struct PlacedGlyph {
    int face = -1;
    uint32_t id = 0;
    int cluster = 0;
    float x = 0, y = 0;  // pixels: pen position from the line's left end, y up from the baseline
};

// The glyphs of one line, left to right as shown.
void PlaceLine(const ShapedText& text, const FittedLine& line, float size,
               std::vector<PlacedGlyph>& out);

struct TextBitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top down, straight alpha
};

// As wide as the widest line; the others are aligned inside it.
void Rasterise(FontChain& fonts, const ShapedText& text, const FittedText& fitted, LineAlign align,
               TextBitmap& out);

}  // namespace engine::text
