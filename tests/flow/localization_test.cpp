// Localization: texts by key from the shipped table, the key itself (and one warning) when a
// text is missing, and every key the game looks up present in the shipped table.
#include <gtest/gtest.h>

#include "engine/debug.h"
#include "engine/resources.h"
#include "platform/localization/localization.h"

namespace {

// Checks the text table the game ships with, not a test copy, by pointing the content root at the
// real content folder. The log is emptied for each test, so a warning found later comes from that
// test's own look-ups. Since Get answers a missing key with the key itself, the tests detect a gap
// by comparing the text with its key.
class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        engine::Debug::SetEcho(false);
        engine::Debug::ClearCaptured();
        engine::Resources::SetContentRoot(QUILLORY_CONTENT_DIR);
    }
};

TEST_F(LocalizationTest, EveryKeyTheGameUsesHasShortText) {
    // Kept by hand: a key newly used in the game is only covered once it is added here.
    for (const char* key :
         {"Title_Info", "Title_UseItem", "Title_Hint", "Title_Exit", "Comment_AllLevelCleared",
          "Comment_LastLevel", "Comment_NotAllowHintInTutorial", "Comment_NotEnoughHint",
          "Comment_RechargeHint", "Comment_UseHint", "Comment_RechargeHintDone", "Comment_Share",
          "Comment_NoResponse", "Comment_ExitMainMenu", "Comment_NotReadyAd"}) {
        const std::string text = Localization::Get(key);
        EXPECT_NE(text, key);
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_LT(text.size(), 100u) << key;
    }
    EXPECT_TRUE(engine::Debug::CapturedTexts().empty());
}

TEST_F(LocalizationTest, ShareTextHasBothPlaces) {
    const std::string share = Localization::Get("Comment_Share");
    // Both markers must survive an edit or a translation of the text, since a value whose marker
    // is gone has nowhere to go.
    EXPECT_NE(share.find("[0]"), std::string::npos);
    EXPECT_NE(share.find("[1]"), std::string::npos);
}

TEST_F(LocalizationTest, AMissingKeyYieldsTheKeyAndOneWarning) {
    EXPECT_EQ(Localization::Get("Title_Nothing"), "Title_Nothing");
    // Captured keeps the level beside the text, which is needed to tell a warning from an ordinary
    // line.
    const auto log = engine::Debug::Captured();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log[0].text.find("Title_Nothing"), std::string::npos);
}

}  // namespace
