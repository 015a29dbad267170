// The feedback link: subject and body escaped with every space as "%20" and the line feeds
// escaped like any other character; the address from the settings, refused unless it is a
// plain mail address; the link handed to the engine's opener with the window left open.
#include <gtest/gtest.h>

#include <string>

#include "engine/debug.h"
#include "engine/system_info.h"
#include "options/options_fixture.h"

namespace {

// Unescaped, the subject reads "[My Game(1.2.3)] Feedback", and the body is four line feeds
// followed by "Pixel 7(Android 14)", which leaves room to write above the device line.
TEST(FeedbackLink, EscapesSubjectAndBodyWithSpacesAsPercentTwenty) {
    EXPECT_EQ(OptionController::MakeFeedbackLink("team@quillory.example", "My Game", "1.2.3",
                                                 "Pixel 7", "Android 14"),
              "mailto:team@quillory.example"
              "?subject=%5BMy%20Game%281.2.3%29%5D%20Feedback"
              "&body=%0A%0A%0A%0APixel%207%28Android%2014%29");
}

// Left as they are, "&" would begin another field and "#" would cut off the rest of the body as a
// fragment.
TEST(FeedbackLink, CharactersThatWouldEndAPartOfTheLinkAreEscaped) {
    const std::string link =
        OptionController::MakeFeedbackLink("a@b.c", "A&B=C?", "1+1", "x#y", "z/w");
    EXPECT_EQ(link,
              "mailto:a@b.c?subject=%5BA%26B%3DC%3F%281%2B1%29%5D%20Feedback"
              "&body=%0A%0A%0A%0Ax%23y%28z%2Fw%29");
}

// Refusal is an empty string. The list covers a missing or doubled "@", an empty side, blanks, and
// text that would add fields of its own to the link.
TEST(FeedbackLink, OnlyAPlainMailAddressMakesALink) {
    for (const char* bad : {"", "nobody", "@quillory.example", "team@", "a@b@c", "a b@c.d",
                            "a@b.c?cc=x@y.z", "a@b.c&body=x", "a@b.c%0A", "a@b.c\n"}) {
        EXPECT_EQ(OptionController::MakeFeedbackLink(bad, "T", "1", "M", "O"), "")
            << "[" << bad << "]";
    }
    EXPECT_NE(
        OptionController::MakeFeedbackLink("first.last+tag@sub-domain.example", "T", "1", "M", "O"),
        "");
}

class FeedbackButtonTest : public OptionsFixture {};

// The expected link comes from the same function, so this checks which values the button passes
// on; the format is covered by the tests above.
TEST_F(FeedbackButtonTest, OpensTheLinkOfTheSettingsAddressAndGameTitle) {
    Open();
    TapInWindow("FeedbackButton");
    // Must stop the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(backend.OpenedUrls().empty());
    EXPECT_EQ(backend.OpenedUrls().back(),
              OptionController::MakeFeedbackLink(
                  "team@quillory.example", "Quill Test", engine::SystemInfo::Version(),
                  engine::SystemInfo::DeviceModel(), engine::SystemInfo::OperatingSystem()));
    Seconds(kAnimation);
    EXPECT_TRUE(options->IsOpened()) << "the window stays open";
}

TEST_F(FeedbackButtonTest, AnUnusableAddressOpensNothingAndSaysSo) {
    // Set after the window was initialized, so the test also needs the address to be read later
    // than that.
    options->feedbackAddress = "team@quillory.example?bcc=someone@else.example";
    Open();
    TapInWindow("FeedbackButton");
    EXPECT_TRUE(backend.OpenedUrls().empty());
    bool warned = false;
    for (const auto& entry : engine::Debug::Captured()) {
        // rfind with position 0 can match only at the start, so this asks whether the entry begins
        // with the prefix.
        warned |= entry.text.rfind("OptionController:: ", 0) == 0;
    }
    EXPECT_TRUE(warned);
}

}  // namespace
