// A catalogue entry with a 300-character title and description, in Latin, Chinese and
// Arabic: the banner's texts stay inside the banner and the screen and apart from each other,
// at the normal and the larger text size.
#include <gtest/gtest.h>

#include <string>

#include "engine/render_settings.h"
#include "engine/text/text_settings.h"
#include "engine/text/unicode_class.h"
#include "services/banner_fixture.h"
#include "support/text_bounds.h"

namespace {

struct LongTextCase {
    const char* name;
    const char* sentence;  // repeated to 300 characters
    bool rtl;
    float sizeScale;
};

const LongTextCase kCases[] = {
    {"Latin", "An extraordinarily long catalogue title that keeps going. ", false, 1.0f},
    {"Chinese", "一个非常非常长的游戏目录标题，一直写下去。", false, 1.0f},
    {"Arabic", "عنوان طويل جدا في فهرس الألعاب يستمر بلا نهاية. ", true, 1.0f},
    {"LatinLarger", "An extraordinarily long catalogue title that keeps going. ", false, 1.3f},
    {"ArabicLarger", "عنوان طويل جدا في فهرس الألعاب يستمر بلا نهاية. ", true, 1.3f},
};

void PrintTo(const LongTextCase& c, std::ostream* os) {
    *os << c.name;
}

std::string ThreeHundred(const std::string& sentence) {
    std::vector<char32_t> chars;
    engine::text::DecodeUtf8(sentence, chars);
    std::string out;
    for (size_t i = 0; i < 300; ++i) {
        engine::text::AppendUtf8(chars[i % chars.size()], out);
    }
    return out;
}

class BannerLongText : public BannerFixture, public testing::WithParamInterface<LongTextCase> {};

TEST_P(BannerLongText, TextsStayInsideTheBanner) {
    const LongTextCase& c = GetParam();
    engine::text::Settings().SetRightToLeft(c.rtl);
    engine.Render().textScale = c.sizeScale;
    const std::string long300 = ThreeHundred(c.sentence);
    nlohmann::json entry = Entry("A", long300);
    entry["description"] = long300;
    server.Route("/catalogue", {200, Catalogue({entry})});
    Download(server.Url("/catalogue"));
    ASSERT_TRUE(banner->IsReady());
    banner->Show();
    Frames(90);  // slid in and faded in
    ASSERT_EQ(banner->Button()->rectTransform()->anchoredPosition().y, 0);
    const std::vector<std::string> faults = TextsOutOfBounds(engine);
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Scripts, BannerLongText, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
