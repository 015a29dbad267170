// ShapedText: a string shaped once, with every length in ems, so that laying it out at any
// size is arithmetic: characters resolved to bidi levels and faces, cut into items of one
// level and face, each shaped by HarfBuzz.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/font_chain.h"

namespace engine::text {

struct ShapedGlyph {
    int face = -1;
    uint32_t id = 0;
    int cluster = 0;                    // index of the first character it draws
    float advance = 0, dx = 0, dy = 0;  // ems
};

struct ShapedItem {
    int start = 0, end = 0;  // characters
    int face = -1;
    uint8_t level = 0;
    int firstGlyph = 0, glyphCount = 0;  // glyphs in visual order
};

struct ShapedText {
    std::vector<char32_t> chars;
    std::vector<uint8_t> levels;
    std::vector<float> advance;         // ems, on the first character of each cluster
    std::vector<uint8_t> clusterStart;  // a line may only end before one of these
    std::vector<ShapedItem> items;
    std::vector<ShapedGlyph> glyphs;
    float ascent = 0.8f, descent = 0.2f, lineGap = 0;  // the tallest face used
    bool rtlBase = false;
    ShapedGlyph ellipsis;  // "…" in the text's font, drawn where a line is cut
    int badBytes = 0;      // malformed UTF-8 bytes, drawn as U+FFFD
    float LineHeight() const { return ascent + descent + lineGap; }
};

// Shapes UTF-8 text. Every character gets a face of the chain (fallbacks opened as needed);
// `rtlBase` is the language's direction; the paragraph takes it unless the text has letters
// of the other direction only (ParagraphRightToLeft).
void Shape(FontChain& fonts, std::string_view utf8, bool bold, bool rtlBase, ShapedText& out);

}  // namespace engine::text
