// BidiRuns: the embedding level of each character of one line of UI text (no explicit
// embeddings or isolates), and the visual order of level runs. Enough for labels that mix a
// right-to-left language with digits, punctuation and Latin words.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine::text {

// Levels: even runs left to right, odd runs right to left; `rtlBase` sets the paragraph's
// level (0 or 1). `levels` is resized to the text's length.
void ResolveLevels(std::span<const char32_t> text, bool rtlBase, std::vector<uint8_t>& levels);

// The paragraph direction of a text shown in a language of direction `languageRtl`: the
// language's, unless the text has letters of the other direction only (an English catalogue
// title in the Arabic game, an Arabic one in the English game), which then read in theirs.
bool ParagraphRightToLeft(std::span<const char32_t> text, bool languageRtl);

// Reorders items of one line, given each item's level, into the order they are shown left to
// right: from the highest level down to the lowest odd one, every maximal sequence at or above
// that level is reversed. `order` receives the item indices.
void VisualOrder(std::span<const uint8_t> itemLevels, std::vector<int>& order);

}  // namespace engine::text
