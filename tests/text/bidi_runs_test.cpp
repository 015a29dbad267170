// The bidi splitter on UI strings: levels per character and the order runs show in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/bidi_runs.h"
#include "engine/text/unicode_class.h"

namespace {

using engine::text::DecodeUtf8;
using engine::text::ResolveLevels;
using engine::text::VisualOrder;

struct LevelCase {
    const char* name;
    const char* text;
    bool rtl;
    const char* levels;  // one digit a character
};

// Arabic "سلام" is 4 letters, Hebrew "שלום" 4.
const LevelCase kLevels[] = {
    {"LatinInLtr", "ab c", false, "0000"},
    {"ArabicInLtr", "a سلام b", false, "00111100"},
    {"ArabicInRtl", "سلام", true, "1111"},
    {"LatinInRtl", "سلام abc", true, "11111222"},
    {"DigitsAfterArabicInRtl", "سلام 12", true, "1111122"},
    {"DigitsAfterHebrewInLtr", "שלום 12", false, "1111122"},
    {"DigitsInLatinStayLtr", "ab 12", false, "00000"},
    {"NumberWithSeparatorInRtl", "سلام 1,5", true, "11111222"},
    {"NeutralBetweenDirectionsTakesBase", "ab سلام", true, "2211111"},
    {"MarkTakesItsBase", "سَلام", true, "11111"},
    {"ArabicIndicDigits", "سلام ١٢", false, "1111122"},
    // A bracket pair goes with what it holds when the text before it runs that way too.
    {"LatinInBracketsInRtl", "سلام ab (cd) سلام", true, "11111222222211111"},
    {"NestedBracketsInRtl", "سلام a [b (c)] سلام", true, "1111122222222211111"},
    {"BracketsAfterArabicTakeBase", "سلام (ab) cd", true, "111111221122"},
    {"BracketsHoldingBothTakeBase", "سلام ab (c سلام) d", true, "111112211211111112"},
    {"UnpairedBracketIsNeutral", "سلام ab) سلام", true, "1111122111111"},
    {"MismatchedBracketsAreNeutral", "سلام ab (cd] سلام", true, "11111222222111111"},
};

class BidiLevels : public testing::TestWithParam<LevelCase> {};

TEST_P(BidiLevels, ResolvesEachCharacter) {
    const LevelCase& c = GetParam();
    std::vector<char32_t> chars;
    DecodeUtf8(c.text, chars);
    std::vector<uint8_t> levels;
    ResolveLevels(chars, c.rtl, levels);
    std::string got;
    for (uint8_t l : levels) {
        got += static_cast<char>('0' + l);
    }
    EXPECT_EQ(got, c.levels);
}

INSTANTIATE_TEST_SUITE_P(Strings, BidiLevels, testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.name); });

// A text takes the language's direction unless it has letters of the other direction only.
TEST(BidiParagraph, ATextOfTheOtherDirectionOnlyReadsInItsOwn) {
    const struct {
        const char* text;
        bool languageRtl;
        bool rtl;
    } cases[] = {
        {"Untangle the paths, one loop at a time.", true, false},
        {"عنوان اللعبة.", false, true},
        {"Quillory 0.1.0 · ترخيص MIT", true, true},  // the language's letters are there too
        {"سلام world", false, false},
        {"12 / 100", true, true},  // no letters: the language's
        {"", false, false},
        {"عنوان", true, true},
    };
    for (const auto& c : cases) {
        std::vector<char32_t> chars;
        DecodeUtf8(c.text, chars);
        EXPECT_EQ(engine::text::ParagraphRightToLeft(chars, c.languageRtl), c.rtl) << c.text;
    }
}

struct OrderCase {
    const char* name;
    std::vector<uint8_t> levels;
    std::vector<int> order;
};

const OrderCase kOrders[] = {
    {"AllLtr", {0, 0, 0}, {0, 1, 2}},
    {"RtlInLtr", {0, 1, 1, 0}, {0, 2, 1, 3}},
    {"AllRtl", {1, 1, 1}, {2, 1, 0}},
    // A Latin word and a number inside right-to-left text keep their own order.
    {"LtrInRtl", {1, 2, 2, 1}, {3, 1, 2, 0}},
    {"Empty", {}, {}},
};

class BidiOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(BidiOrder, ReversesRightToLeftRuns) {
    std::vector<int> order;
    VisualOrder(GetParam().levels, order);
    EXPECT_EQ(order, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Lines, BidiOrder, testing::ValuesIn(kOrders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    std::vector<char32_t> chars;
    int bad = 0;
    // A lone continuation byte, an overlong slash, a cut-off sequence at the end.
    DecodeUtf8(
        "a\x80"
        "b\xC0\xAF"
        "c\xE2\x82",
        chars, &bad);
    const std::vector<char32_t> want{'a', 0xFFFD, 'b', 0xFFFD, 0xFFFD, 'c', 0xFFFD, 0xFFFD};
    EXPECT_EQ(chars, want);
    EXPECT_EQ(bad, 5);
    std::string back;
    for (char32_t c : std::u32string(U"é中😀")) {
        engine::text::AppendUtf8(c, back);
    }
    EXPECT_EQ(back, "é中😀");
}

}  // namespace
