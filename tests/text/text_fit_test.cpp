// The fit policy stage by stage: a box that holds the text, one a little too narrow, one
// narrow but tall, and one too small for anything but a cut line; in Latin, Chinese and
// Arabic. Whatever the stage, the fitted text lies inside its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/shaped_text.h"
#include "engine/text/text_fit.h"
#include "engine/text/unicode_class.h"

namespace {

using namespace engine::text;

constexpr float kSize = 40;

struct FitCase {
    const char* name;
    const char* text;
    bool rtl;
    // The box, in multiples of the text's one-line width and line height at kSize.
    float width, height;
    FitPolicy policy;
    FitStage stage;
    size_t lines;  // 0: more than one
};

const char kLatin[] = "Drag the loose group of tiles onto the grid.";
const char kChinese[] = "把松散的方块组拖到网格上完成关卡";
const char kArabic[] = "اسحب مجموعة المربعات إلى الشبكة";

const FitCase kCases[] = {
    {"LatinFits", kLatin, false, 1.05f, 1.1f, {}, FitStage::Fits, 1},
    {"LatinShrinks", kLatin, false, 0.85f, 1.1f, {}, FitStage::Shrunk, 1},
    {"LatinWraps", kLatin, false, 0.4f, 4.0f, {}, FitStage::Wrapped, 0},
    {"LatinCutOnOneLine", kLatin, false, 0.4f, 1.1f, {}, FitStage::Ellipsis, 1},
    {"LatinCutAfterTwoLines", kLatin, false, 0.3f, 2.0f, {}, FitStage::Ellipsis, 2},
    {"LatinNoWrapCuts", kLatin, false, 0.4f, 4.0f, {0.7f, 0, false}, FitStage::Ellipsis, 1},
    {"LatinMaxLinesCuts", kLatin, false, 0.3f, 6.0f, {0.7f, 2, true}, FitStage::Ellipsis, 2},
    {"ChineseShrinks", kChinese, false, 0.8f, 1.1f, {}, FitStage::Shrunk, 1},
    {"ChineseWrapsWithoutSpaces", kChinese, false, 0.35f, 5.0f, {}, FitStage::Wrapped, 0},
    {"ChineseCut", kChinese, false, 0.3f, 1.1f, {}, FitStage::Ellipsis, 1},
    {"ArabicFits", kArabic, true, 1.05f, 1.1f, {}, FitStage::Fits, 1},
    {"ArabicWraps", kArabic, true, 0.45f, 4.0f, {}, FitStage::Wrapped, 0},
    {"ArabicCut", kArabic, true, 0.4f, 1.1f, {}, FitStage::Ellipsis, 1},
};

class TextFit : public testing::TestWithParam<FitCase> {
protected:
    FontChain fonts;
};

TEST_P(TextFit, ReachesItsStageAndStaysInsideTheBox) {
    const FitCase& c = GetParam();
    ShapedText shaped;
    Shape(fonts, c.text, false, c.rtl, shaped);
    FittedText natural;
    Fit(shaped, kSize, 1e6f, 1e6f, FitPolicy{}, natural);
    ASSERT_EQ(natural.stage, FitStage::Fits);
    const float boxWidth = natural.width * c.width, boxHeight = natural.height * c.height;

    FittedText fitted;
    Fit(shaped, kSize, boxWidth, boxHeight, c.policy, fitted);
    EXPECT_EQ(fitted.stage, c.stage);
    if (c.lines > 0) {
        EXPECT_EQ(fitted.lines.size(), c.lines);
    } else {
        EXPECT_GT(fitted.lines.size(), 1u);
    }
    EXPECT_LE(fitted.width, boxWidth + 0.01f);
    EXPECT_LE(fitted.height, boxHeight + 0.01f);
    const float floor = kSize * c.policy.floorScale;
    if (c.stage == FitStage::Fits) {
        EXPECT_EQ(fitted.size, kSize);
    } else {
        EXPECT_LT(fitted.size, c.stage == FitStage::Wrapped ? kSize + 1 : kSize);
        EXPECT_GE(fitted.size, floor - 0.01f);
    }
    // Lines follow each other and only the last of a cut text (or any too-wide one) ends in
    // an ellipsis.
    for (size_t i = 0; i < fitted.lines.size(); ++i) {
        EXPECT_LE(fitted.lines[i].width, boxWidth + 0.01f) << "line " << i;
        if (i > 0) {
            EXPECT_GE(fitted.lines[i].start, fitted.lines[i - 1].end);
        }
    }
    if (c.stage == FitStage::Ellipsis) {
        EXPECT_TRUE(fitted.lines.back().ellipsis);
    } else {
        for (const FittedLine& l : fitted.lines) {
            EXPECT_FALSE(l.ellipsis);
        }
        // Nothing dropped: the last line ends at the text's end.
        EXPECT_EQ(fitted.lines.back().end, static_cast<int>(shaped.chars.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, TextFit, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextFitEdges, LinesBreakAtSpacesAndNewlinesAndNeverInsideAWordThatFits) {
    FontChain fonts;
    ShapedText shaped;
    Shape(fonts, "one two\nthree", false, false, shaped);
    FittedText fitted;
    Fit(shaped, 20, 1e6f, 1e6f, FitPolicy{}, fitted);
    ASSERT_EQ(fitted.lines.size(), 2u);
    EXPECT_EQ(fitted.lines[0].end, 7);
    EXPECT_EQ(fitted.lines[1].start, 8);
    // A box as wide as "three" breaks "one two" after the space, not inside a word.
    FittedText narrow;
    Fit(shaped, 20, fitted.lines[1].width + 0.5f, 1e6f, FitPolicy{1.0f, 0, true}, narrow);
    ASSERT_EQ(narrow.stage, FitStage::Wrapped);
    ASSERT_EQ(narrow.lines.size(), 3u);
    EXPECT_EQ(narrow.lines[0].end, 3);
    EXPECT_EQ(narrow.lines[1].start, 4);
}

TEST(TextFitEdges, EmptyAndSpaceOnlyTextsAndTinyBoxesStaySafe) {
    FontChain fonts;
    for (const char* s : {"", " ", "\n\n", "a", "\xFF\xFE"}) {
        ShapedText shaped;
        Shape(fonts, s, false, false, shaped);
        for (const float box : {0.0f, 1.0f, 5.0f}) {
            FittedText fitted;
            Fit(shaped, 30, box, box, FitPolicy{}, fitted);
            EXPECT_GE(fitted.lines.size(), 1u) << s;
            EXPECT_GE(fitted.size, 1.0f);
        }
    }
}

}  // namespace
