// Fonts that are not installed come from the chain's source (the browser fetches them): a
// text drawn meanwhile falls back, the arrival is counted so drawn texts are redone, and the
// face then draws; a collection is asked for the language's face.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/text/font_chain.h"
#include "engine/text/shaped_text.h"

namespace {

using namespace engine::text;

// Answers from the system's folders, but only after the test lets a file arrive.
class HeldSource : public FontSource {
public:
    struct Asked {
        std::string file;
        int face;
    };
    FetchedFont Fetch(const std::string& file, int faceIndex,
                      std::function<void()> arrived) override {
        asked.push_back({file, faceIndex});
        if (ready.count(file)) {
            return {ready[file], false};
        }
        if (missing.count(file)) {
            return {};
        }
        waiting[file] = std::move(arrived);
        return {{}, true};
    }
    void Arrive(const std::string& file, const std::string& path) {
        ready[file] = path;
        if (waiting.count(file)) {
            waiting[file]();
        }
    }
    std::vector<Asked> asked;
    std::map<std::string, std::string> ready;
    std::set<std::string> missing;  // files the source cannot have
    std::map<std::string, std::function<void()>> waiting;
};

// The chain's source, held by the chain; `latinOnly` leaves it only DejaVu installed.
HeldSource& Attach(FontChain& fonts, bool latinOnly) {
    if (latinOnly) {
        fonts.SetSearchDirs({"/usr/share/fonts/truetype/dejavu/"});
    }
    auto owned = std::make_unique<HeldSource>();
    HeldSource& source = *owned;
    fonts.SetSource(std::move(owned));
    return source;
}

TEST(FontSource, AMissingFaceIsFetchedAndDrawsOnceItArrives) {
    FontChain fonts;
    HeldSource& source = Attach(fonts, true);

    ShapedText before;
    Shape(fonts, "سلام", false, true, before);
    ASSERT_FALSE(source.asked.empty());
    EXPECT_EQ(source.asked.front().file, "NotoSansArabic-Regular.ttf");
    ASSERT_FALSE(before.items.empty());
    EXPECT_EQ(fonts.Get(before.items[0].face).path.find("Arabic"), std::string::npos)
        << "drawn with what is there while the face is on its way";
    EXPECT_EQ(fonts.Arrivals(), 0u);

    source.Arrive("NotoSansArabic-Regular.ttf",
                  "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf");
    EXPECT_EQ(fonts.Arrivals(), 1u);
    ShapedText after;
    Shape(fonts, "سلام", false, true, after);
    ASSERT_EQ(after.items.size(), 1u);
    EXPECT_NE(fonts.Get(after.items[0].face).path.find("Arabic"), std::string::npos);
}

TEST(FontSource, OneFaceIsFetchedAtATimeForACharacter) {
    // U+1F98A (a fox) is in the blocks of three fallbacks: only the first is asked for until
    // it has arrived and turned out not to have it.
    FontChain fonts;
    HeldSource& source = Attach(fonts, true);
    ShapedText t;
    Shape(fonts, "\xF0\x9F\xA6\x8A", false, false, t);
    Shape(fonts, "\xF0\x9F\xA6\x8A", false, false, t);
    std::set<std::string> asked;
    for (const auto& a : source.asked) {
        asked.insert(a.file);
    }
    EXPECT_EQ(asked, std::set<std::string>{"NotoSansSymbols2-Regular.ttf"});
    source.Arrive("NotoSansSymbols2-Regular.ttf",
                  "/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf");
    Shape(fonts, "\xF0\x9F\xA6\x8A", false, false, t);
    EXPECT_EQ(source.asked.back().file, "Symbola_hint.ttf");

    // Devanagari, which the primary face lacks, waits for its own face: the last resort is
    // not fetched meanwhile.
    FontChain other;
    HeldSource& second = Attach(other, true);
    Shape(other, "\xE0\xA4\x95", false, false, t);
    for (const auto& a : second.asked) {
        EXPECT_EQ(a.file, "NotoSansDevanagari-Regular.ttf");
    }
}

TEST(FontSource, ACollectionIsAskedForTheLanguagesFace) {
    for (const int face : {0, 1, 2}) {
        FontChain fonts;
        HeldSource& source = Attach(fonts, true);
        fonts.SetCollectionFace(face);
        ShapedText t;
        Shape(fonts, "漢字", false, false, t);
        bool asked = false;
        for (const auto& a : source.asked) {
            if (a.file == "NotoSansCJK-Regular.ttc") {
                EXPECT_EQ(a.face, face);
                asked = true;
            }
        }
        EXPECT_TRUE(asked) << face;
    }
}

TEST(FontSource, ABoldFileThatCannotBeHadIsDrawnFromTheRegularFaceEmboldened) {
    FontChain fonts;
    HeldSource& source = Attach(fonts, true);
    source.missing.insert("NotoSansArabic-Bold.ttf");
    source.ready["NotoSansArabic-Regular.ttf"] =
        "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
    ShapedText t;
    Shape(fonts, "سلام", true, true, t);
    ASSERT_EQ(t.items.size(), 1u);
    const Face& face = fonts.Get(t.items[0].face);
    EXPECT_NE(face.path.find("NotoSansArabic-Regular"), std::string::npos);
    EXPECT_TRUE(face.emboldened);
}

TEST(FontSource, AnInstalledChainAsksForNothing) {
    FontChain fonts;
    HeldSource& source = Attach(fonts, false);
    ShapedText t;
    Shape(fonts, "Hello سلام नमस्ते 漢字 ☀ 🦊", false, false, t);
    EXPECT_TRUE(source.asked.empty());
}

}  // namespace
