// Shaping known strings with the installed fonts: Arabic letters take their joining forms and
// run right to left, Devanagari forms clusters, marks stay with their base.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/text/shaped_text.h"
#include "engine/text/text_raster.h"

namespace {

using namespace engine::text;

class Shaping : public testing::Test {
protected:
    ShapedText Shaped(const std::string& s, bool rtl = false, bool bold = false) {
        ShapedText t;
        Shape(fonts, s, bold, rtl, t);
        return t;
    }
    // The glyph each character gets when shaped on its own.
    uint32_t Isolated(const std::string& s) {
        const ShapedText t = Shaped(s);
        return t.glyphs.empty() ? 0 : t.glyphs.front().id;
    }
    std::vector<PlacedGlyph> OneLine(const ShapedText& t) {
        FittedLine line{0, static_cast<int>(t.chars.size()), 0, false};
        std::vector<PlacedGlyph> placed;
        PlaceLine(t, line, 20, placed);
        return placed;
    }
    FontChain fonts;
};

TEST_F(Shaping, ArabicLettersJoinAndRunRightToLeft) {
    // "سلام": seen, lam, alef, meem; seen starts the word, so it takes its initial form.
    const ShapedText word = Shaped("سلام", true);
    ASSERT_EQ(word.items.size(), 1u);
    EXPECT_NE(fonts.Get(word.items[0].face).path.find("Arabic"), std::string::npos);
    const uint32_t isolatedSeen = Isolated("س");
    uint32_t seenInWord = 0;
    for (const ShapedGlyph& g : word.glyphs) {
        if (g.cluster == 0) {
            seenInWord = g.id;
        }
    }
    EXPECT_NE(seenInWord, 0u);
    EXPECT_NE(seenInWord, isolatedSeen) << "the first letter takes its joining form";
    // Shown left to right, the clusters come last letter first.
    const std::vector<PlacedGlyph> placed = OneLine(word);
    ASSERT_GE(placed.size(), 2u);
    EXPECT_GT(placed.front().cluster, placed.back().cluster);
    EXPECT_EQ(placed.back().cluster, 0);
}

TEST_F(Shaping, LatinInsideArabicKeepsItsOwnOrder) {
    // In a right-to-left paragraph, "abc" shows as "abc" at the left of the Arabic word.
    const ShapedText t = Shaped("سلام abc", true);
    const std::vector<PlacedGlyph> placed = OneLine(t);
    std::vector<int> clusters;
    for (const PlacedGlyph& g : placed) {
        clusters.push_back(g.cluster);
    }
    ASSERT_GE(clusters.size(), 4u);
    EXPECT_EQ(clusters[0], 5);
    EXPECT_EQ(clusters[1], 6);
    EXPECT_EQ(clusters[2], 7);
    EXPECT_EQ(clusters.back(), 0) << "the Arabic word's first letter is at the right end";
}

TEST_F(Shaping, DevanagariVowelSignFormsOneClusterShownBeforeItsConsonant) {
    // "कि": ka and the vowel sign i, which is drawn to the left of the consonant.
    const ShapedText t = Shaped("कि");
    ASSERT_EQ(t.items.size(), 1u);
    EXPECT_NE(fonts.Get(t.items[0].face).path.find("Devanagari"), std::string::npos);
    ASSERT_EQ(t.glyphs.size(), 2u);
    EXPECT_EQ(t.glyphs[0].cluster, 0);
    EXPECT_EQ(t.glyphs[1].cluster, 0);
    EXPECT_EQ(t.glyphs[1].id, Isolated("क")) << "the sign comes first, the consonant second";
    EXPECT_FALSE(t.clusterStart[1]) << "a line never breaks inside the cluster";
    // "क्ष": ka, virama, ssa make one conjunct glyph.
    const ShapedText conjunct = Shaped("क्ष");
    EXPECT_LT(conjunct.glyphs.size(), conjunct.chars.size());
}

TEST_F(Shaping, CombiningMarkStaysWithItsBase) {
    for (const char* s : {"e\xCC\x81", "\xD0\xB8\xCC\x86", "a\xCC\xA3\xCC\x81"}) {
        const ShapedText t = Shaped(s);
        ASSERT_EQ(t.items.size(), 1u) << s;
        for (size_t i = 1; i < t.chars.size(); ++i) {
            EXPECT_FALSE(t.clusterStart[i]) << s << " character " << i;
        }
        EXPECT_GT(t.advance[0], 0.0f);
    }
}

TEST_F(Shaping, EnglishOpensOnlyThePrimaryFont) {
    Shaped("Level 12: Drag the tiles onto the grid!");
    Shaped("Level 12", false, true);
    ASSERT_EQ(fonts.Opened().size(), 2u);
    for (const std::string& path : fonts.Opened()) {
        EXPECT_NE(path.find("DejaVuSans"), std::string::npos) << path;
    }
    Shaped("سلام");
    ASSERT_EQ(fonts.Opened().size(), 3u);
    EXPECT_NE(fonts.Opened().back().find("Arabic"), std::string::npos);
}

TEST_F(Shaping, EmojiAndTheSpacesBetweenThemKeepOrdinaryWidths) {
    // 🫠 comes from the colour face (a bitmap font whose em FreeType does not report), 🦊
    // from Symbola.
    const ShapedText t = Shaped("a 🫠 🦊 b");
    ASSERT_EQ(t.chars.size(), 7u);
    for (size_t i = 0; i < t.chars.size(); ++i) {
        const bool picture = t.chars[i] > 0xFFFF;
        EXPECT_GT(t.advance[i], picture ? 0.8f : 0.2f) << i;
        EXPECT_LT(t.advance[i], picture ? 1.6f : 0.7f) << i;
    }
}

TEST_F(Shaping, RasterisedArabicHasInkInsideItsBox) {
    const ShapedText t = Shaped("مرحبا بالعالم", true);
    FittedText fitted;
    Fit(t, 24, 1000, 1000, FitPolicy{}, fitted);
    TextBitmap bitmap;
    Rasterise(fonts, t, fitted, LineAlign::Right, bitmap);
    ASSERT_GT(bitmap.width, 0);
    int inked = 0;
    for (size_t i = 3; i < bitmap.rgba.size(); i += 4) {
        inked += bitmap.rgba[i] > 128 ? 1 : 0;
    }
    EXPECT_GT(inked, 100);
}

}  // namespace
