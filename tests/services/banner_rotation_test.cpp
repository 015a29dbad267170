// The rotation and the cross-fade on a list filled by hand: which entry is on show when, what
// a hide and a show keep, what a single entry does, and the tap on the banner.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/debug.h"
#include "engine/shapes.h"
#include "services/banner_fixture.h"

namespace {

// Drives one banner through Frames and Seconds and compares the entry it has picked, CurrentData,
// with what its labels and icon draw. SetUp builds the banner, Add fills its list, and Show starts
// the first turn, so a test adds its entries before it calls Show. Times in the tests add up from
// that Show: a turn lasts 5 s, and 0.7 s after a change the cross-fade is over. The last test
// needs no banner, because the link check is a static function.
class BannerRotationTest : public BannerFixture {
protected:
    // Build makes the banner but, unlike Download, does not start UpdateBannerData, so the list
    // holds just what Add puts there. It also sets the banner pointer that the helpers below use.
    void SetUp() override { Build(""); }

    // The list and the caller share the returned entry, so a test can change it after the show has
    // begun, as the late icon test does. Without a link the entry gets an address made from its
    // title.
    std::shared_ptr<AppBannerData> Add(const std::string& title, const std::string& link = "") {
        auto entry = std::make_shared<AppBannerData>();
        entry->title = title;
        entry->description = title + " described";
        entry->download = link.empty() ? "https://games.example/" + title : link;
        banner->BannerList.push_back(entry);
        return entry;
    }
    // Reads the label itself. It can lag behind CurrentData, since the text is swapped in the
    // middle of the cross-fade, after the entry has changed.
    std::string ShownTitle() const { return banner->Title()->Content()->text; }
    float TitleAlpha() const { return banner->Title()->Content()->color->a; }
};

TEST_F(BannerRotationTest, ShowPutsTheFirstEntryUpAndEachIntervalTheNext) {
    Add("Alpha");
    Add("Beta");
    Add("Gamma");
    banner->Show();
    Frames(1);
    EXPECT_EQ(banner->CurrentData()->title, "Alpha");
    Seconds(0.7);  // fade out, swap, fade in
    EXPECT_EQ(ShownTitle(), "Alpha");
    EXPECT_FLOAT_EQ(TitleAlpha(), 1);
    EXPECT_FLOAT_EQ(banner->Button()->rectTransform()->anchoredPosition().y, 0);

    // Changes fall at 5, 10 and 15 s after the show; each check comes 0.1 s after one, and
    // the text is read once its cross-fade has ended.
    const struct {
        double wait;
        const char* title;
    } steps[] = {{4.4, "Beta"}, {4.3, "Gamma"}, {4.3, "Alpha"}};
    // From the show, the entry is read at about 0.7 + 4.4 = 5.1 s, then at 5.1 + 0.7 + 4.3 = 10.1
    // s and 15.1 s. The third change wraps from the last entry back to Alpha.
    for (const auto& step : steps) {
        Seconds(step.wait);
        EXPECT_EQ(banner->CurrentData()->title, step.title);
        Seconds(0.7);
        EXPECT_EQ(ShownTitle(), step.title);
        EXPECT_EQ(banner->Description()->Content()->text, std::string(step.title) + " described");
    }
}

TEST_F(BannerRotationTest, ASingleEntryNeverFadesAgain) {
    Add("Only");
    banner->Show();
    Seconds(1);
    ASSERT_EQ(ShownTitle(), "Only");
    // At 60 frames a second these 960 frames are 16 s, longer than three turns of 5 s. Alpha is
    // checked after each frame because a fade lasts well under a second and a check at the end
    // would miss it.
    for (int frame = 0; frame < 60 * 16; ++frame) {
        Frames(1);
        ASSERT_FLOAT_EQ(TitleAlpha(), 1) << "frame " << frame;
    }
    EXPECT_EQ(banner->CurrentIndex(), 0);
}

TEST_F(BannerRotationTest, HidingAndShowingContinuesWithTheEntryOnShow) {
    Add("Alpha");
    Add("Beta");
    Add("Gamma");
    banner->Show();
    Seconds(6);  // Beta is up, 1 s into its turn
    ASSERT_EQ(banner->CurrentData()->title, "Beta");
    banner->Hide(false);
    // Long enough for four turns if hidden time counted, yet Beta has to stay the current entry.
    Seconds(20);
    EXPECT_FALSE(banner->IsSliding());
    EXPECT_GT(banner->Button()->rectTransform()->anchoredPosition().y, 0);
    EXPECT_EQ(banner->CurrentData()->title, "Beta");

    banner->Show();
    // Beta had used 1 s of its turn before the hide, so this reaches 4.9 s of 5, and the next 0.2
    // s crosses the change.
    Seconds(3.9);
    EXPECT_EQ(banner->CurrentData()->title, "Beta") << "the turn resumes, it does not restart";
    Seconds(0.2);
    EXPECT_EQ(banner->CurrentData()->title, "Gamma");
}

TEST_F(BannerRotationTest, AnIconThatArrivesLateShowsOnTheEntrysNextTurn) {
    auto alpha = Add("Alpha");
    Add("Beta");
    banner->Show();
    Seconds(1);
    EXPECT_FALSE(banner->Icon()->Content()->enabled()) << "no icon yet: nothing drawn";

    auto texture = std::make_shared<engine::TextureData>();
    texture->width = texture->height = 2;
    texture->rgba.assign(16, 255);
    texture->id = engine::NextSpriteId();
    alpha->imageSprite = engine::MakeTextureSprite("late", texture, {0.02f, 0.02f});
    // 1 + 9.7 = 10.7 s after the show: Beta took over at 5 s and Alpha at 10 s, leaving 0.7 s for
    // the fade.
    Seconds(9.7);  // Beta's turn, then Alpha's again, past its cross-fade
    ASSERT_EQ(banner->CurrentData(), alpha);
    EXPECT_TRUE(banner->Icon()->Content()->enabled());
    EXPECT_EQ(banner->Icon()->Content()->sprite, alpha->imageSprite);
    EXPECT_FLOAT_EQ(banner->Icon()->Content()->color->a, 1);
}

TEST_F(BannerRotationTest, ATapOpensTheLinkOnShowWithoutTheClickSound) {
    Add("Alpha", "https://games.example/alpha?from=quillory");
    Add("Beta", "javascript:alert(1)");
    banner->Show();
    Frames(2);
    ASSERT_EQ(banner->Button()->onClick.ListenerCount(), 1u) << "the click sound is gone";
    banner->Button()->OnPointerClick();
    ASSERT_EQ(backend.OpenedUrls().size(), 1u);
    EXPECT_EQ(backend.OpenedUrls()[0], "https://games.example/alpha?from=quillory");

    Seconds(5);
    ASSERT_EQ(banner->CurrentData()->title, "Beta");
    banner->Button()->OnPointerClick();
    EXPECT_EQ(backend.OpenedUrls().size(), 1u) << "a link that is not http(s) never opens";
    EXPECT_TRUE(engine::Debug::Contains("not http or https"));
}

// As the table has it, the scheme may be in capitals, a host is required even when a port is
// given, and a space or line break rules a link out. An @ is refused in the part before the path
// but accepted in the query, as in ?b=c@d.
TEST(BannerLinks, OnlyAbsoluteWebLinksOpen) {
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://games.example/a", true},
        {"HTTP://games.example", true},
        {"http://127.0.0.1:8080/x", true},
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:a@b.example", false},
        {"market://details?id=x", false},
        {"https://a.example/ b", false},
        {"https://a.example/\n--x", false},
        {"", false},
        {"//games.example/a", false},
        {"http://@", false},
        {"http://@games.example/a", false},
        {"https://user:pw@games.example", false},
        {"https://games.example@evil.example/", false},
        {"https://:443/a", false},
        {"http://[::1]:8080/", true},
        {"http://[]/", false},
        {"https://games.example:443/a?b=c@d", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BannerController::IsWebLink(c.url), c.opens) << c.url;
    }
}

}  // namespace
